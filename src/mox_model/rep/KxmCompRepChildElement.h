// The abstract base of every element held directly by the scope of a
// component representation: B-rep volumes, trimmed surfaces, faces, edges
// and vertices, polygon volumes, multi-points and multi-polylines. It adds
// membership in one scope's child-element list, the way up to the scope
// and representation, cloning into another representation and the
// transformation of the element's properties.
#ifndef KXM_COMP_REP_CHILD_ELEMENT_H
#define KXM_COMP_REP_CHILD_ELEMENT_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepScopeRUH.h"

namespace mox {

class KxmArchive;
class KxmCompRep;
class KxmCompRepScope;
class KxmElementMap;

class KxmCompRepChildElement : public KxmElement {
    KXM_DECLARE_RUNTIME_CLASS(KxmCompRepChildElement)

    KxmCompRepChildElement();
    // Leaves the scope quietly: both sides are announced, no observer is told.
    ~KxmCompRepChildElement() override;

    // ---- Overrides ----
    void SerializeRelations(KxmArchive& ar) override;
    // Child elements always carry persistent ids.
    bool CanHavePersistId() const override;
    // The scope whose list holds the element; null when detached.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Leaves the scope with notifications, then the element's own part.
    void OnDeleteElement() override;

    // ---- Operations meant for overriding ----
    // Transforms the properties of the element and of every element below it,
    // each once. Concrete classes transform their geometry after this.
    virtual void OnTransform(double dZeroTol, const double* adTransform);
    // Throws "not implemented"; classes that can be cloned override it.
    virtual KxmSmartPtr<KxmCompRepChildElement> OnCreateCloneInto(const KxmSmartPtr<KxmCompRep>& pzNewOwner,
                                                                  KxmElementMap* pzCloneListener);
    // B-rep elements are copied by the B-rep copier, the others one by one.
    virtual bool IsBrepElement() const;

    // ---- Operations ----
    // The representation the scope is linked to; null without scope or link.
    KxmSmartPtr<KxmCompRep> GetOwnerCompRep() const;
    // Leaves the scope with notifications; the reference the list held is
    // released, which deletes an element nobody else holds. Nothing when
    // detached.
    void RemoveFromOwnerCompRepScope();
    // "!pzNewOwner.IsNull()" for a null owner; the listener may be null.
    KxmSmartPtr<KxmCompRepChildElement> CreateCloneInto(const KxmSmartPtr<KxmCompRep>& pzNewOwner,
                                                        KxmElementMap* pzCloneListener);
    // The comp rep's transform has checked the arguments.
    void Transform(double dZeroTol, const double* adTransform);

    // The scope, not counted; null when detached.
    KxmCompRepScope* GetOwnerCompRepScopePointer() const;
    KxmCompRepChildElementRUH& GetOwnerScopeRUHForMoxInternalUse() { return m_zOwnerScopeRUH; }
    const KxmCompRepChildElementRUH& GetOwnerScopeRUHForMoxInternalUse() const { return m_zOwnerScopeRUH; }

private:
    KxmCompRepChildElementRUH m_zOwnerScopeRUH;
};

using KxmCompRepChildElementPtr = KxmSmartPtr<KxmCompRepChildElement>;

} // namespace mox

#endif
