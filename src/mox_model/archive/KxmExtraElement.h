// The base of elements that hang on a scope (their master) instead of
// living in an owner's list: the master's ring holds them, and they follow
// the master through deletion, transformation and archiving.
#ifndef KXM_EXTRA_ELEMENT_H
#define KXM_EXTRA_ELEMENT_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/object/KxmElement.h"

namespace mox {

class KxmElementMap;
class KxmElementOwnerScope;
class KxmExtraElement;

// The master's ring of extra elements; it holds each of them.
using KxmExtraElementListRUH = KxmRUH1ToN<KxmElementOwnerScope, KxmExtraElement, KxmDefaultRUHObserver, KXM_RUH_OWNING>;
using KxmExtraElementMasterRUH = KxmExtraElementListRUH::Member;

class KxmExtraElement : public KxmElement {
    KXM_DECLARE_RUNTIME_CLASS(KxmExtraElement)

    KxmExtraElement();
    ~KxmExtraElement() override;

    // The hook travels in memento archives only.
    void SerializeRelations(KxmArchive& ar) override;
    // The master, null while detached.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Drops the relation list, then leaves the master's ring.
    void OnDeleteElement() override;

    // Transforms the element's properties, then its post-transform hook.
    virtual void OnTransform(double dZeroTol, const double* adMatrix);
    // A copy of the element hung on the target scope; pzMap receives
    // source -> copy.
    virtual KxmSmartPtr<KxmExtraElement> OnCreateCloneInto(const KxmSmartPtr<KxmElementOwnerScope>& pzTargetScope,
                                                           KxmElementMap* pzMap) const = 0;

    KxmExtraElementMasterRUH& GetMasterRUHForMoxInternalUse() { return m_zMasterRUH; }

private:
    KxmExtraElementMasterRUH m_zMasterRUH;
};

using KxmExtraElementPtr = KxmSmartPtr<KxmExtraElement>;

} // namespace mox

#endif
