// The scope of a component representation: it owns the representation's
// top-level elements (the comp-rep child elements), keeps the back net of
// its B-rep elements, hands out element ids from one counter and is held
// by its representation through the comp-rep link.
#ifndef KXM_COMP_REP_SCOPE_H
#define KXM_COMP_REP_SCOPE_H

#include "mox_model/archive/KxmAttachedFileMap.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNet.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmCompRepScopeRUH.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_model/scope/KxmElementOwnerScope.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmElementOwner;
class KxmPolygonVolume;

class KxmCompRepScope : public KxmElementOwnerScope, public KxmCompRepBackNet {
    KXM_DECLARE_DYNCREATE(KxmCompRepScope)

    KxmCompRepScope();
    // Detaches the children quietly (releasing them), unlinks the
    // representation and empties the back net, vertices first.
    ~KxmCompRepScope() override;

    // ---- Overrides ----
    // Only a scope linked to a representation records changes.
    void OnPreChange() override;
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // The representation, null while unlinked.
    KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const override;
    // Deletes the children, cuts the link to the representation (releasing
    // its reference on the scope), then the base scope's contents.
    void OnDeleteElement() override;
    // The scope writes its extra-element list itself, last.
    bool IsExtraElementSerializable() const override;

    // ---- Children ----
    // Appends the child (a child of another scope moves here); the observer
    // enters it into the back net and numbers it. "pzPairRUH != NULL" for null.
    void AddChildElement(const KxmSmartPtr<KxmCompRepChildElement>& pzElement);
    const KxmCompRepChildElementListRUH& GetChildElementList() const { return m_zChildElementRUH; }
    // A placeholder polygon volume under the id a file gave it (its set is
    // not loaded); the largest id rises to it. "pzOtherVolume.IsNull()" when
    // a child has the id, before anything is made.
    KxmSmartPtr<KxmPolygonVolume> CreateUnloadedVolume(int32_t iId);

    // ---- Attached files ----
    const KxmAttachedFileMap& GetAttachedFileMap() const;
    // Announces the scope; a map without storage gets a temporary-directory one.
    KxmAttachedFileMap& ModifyAttachedFileMap();
    // Adds every file of the other scope's map; the stored files are shared.
    void CopyAttachedFileMap(const KxmSmartPtr<KxmCompRepScope>& pzSource);

    // The back net in the form of schemas below 50: vertices, edges, trimmed
    // surfaces, faces and volumes as counted object records.
    void SerializeBackNet(KxmArchive& ar);

    // The base scope's transformation, then every child's, in list order.
    void TransformCompRepScope(double dZeroTol, const double* adTransform);

    // ---- Element ids ----
    // The largest id given out; 0 for a new scope. Ids are never reused.
    int32_t GetLargestElementId() const { return m_iLargestElementId; }
    // Draws the next id.
    int32_t MakeNewElementIdForMoxInternalUse();
    // Raises the largest id to iId when it is smaller.
    void RaiseLargestElementIdForMoxInternalUse(int32_t iId);

    KxmCompRepScopeCompRepRUH& GetCompRepRUHForMoxInternalUse() { return m_zCompRepRUH; }
    const KxmCompRepScopeCompRepRUH& GetCompRepRUHForMoxInternalUse() const { return m_zCompRepRUH; }

private:
    KxmCompRepScopeCompRepRUH m_zCompRepRUH;
    KxmCompRepChildElementListRUH m_zChildElementRUH;
    KxmAttachedFileMap m_zAttachedFileMap;
    int32_t m_iLargestElementId;
};

using KxmCompRepScopePtr = KxmSmartPtr<KxmCompRepScope>;

} // namespace mox

#endif
