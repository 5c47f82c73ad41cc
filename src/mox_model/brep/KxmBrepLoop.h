// A closed boundary of a face: an ordered cycle of trimmed edges. The face
// holds the loop, the loop holds its trimmed edges.
#ifndef KXM_BREP_LOOP_H
#define KXM_BREP_LOOP_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmBrepFace;
class KxmBrepTEdge;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepLoop : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepLoop)

    KxmBrepLoop();
    // Quietly leaves the back net, releases the trimmed edges and leaves the face.
    ~KxmBrepLoop() override;

    // ---- Overrides ----
    // The loop type, in every archive.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // Tells the plug-in that the loop joined the back net (mementos, schema 50 on).
    void OnPostSerialize(KxmArchive& ar) override;
    void OnPreDeleteThisWithoutThrowEvent() override;
    uint8_t GetObjectTypeCode() const override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes the trimmed edges, leaves the face and the back net.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override;
    // The back net's scope, else the face's, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;

    // ---- Trimmed edges ----
    // Before pzPos (null: at the end). A trimmed edge already here stays
    // where it is; one of another loop moves here with its reference.
    void InsertTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzPos, const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    // The same before the iterator's node (the end: append); answers an
    // iterator on the trimmed edge.
    KxmBrepLoopTEdgeListRUH::Iterator InsertTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge,
                                                  const KxmBrepLoopTEdgeListRUH::Iterator& itPos);
    void AddTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    bool IsSetTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const;
    // Detaches with notifications; the loop's reference goes.
    void RemoveTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    // Detaches the trimmed edge the iterator stands on and answers the node
    // after it; "pPairRUH != NULL" on the end.
    KxmBrepLoopTEdgeListRUH::Iterator RemoveTEdge(const KxmBrepLoopTEdgeListRUH::Iterator& it);
    void RemoveAllTEdge();
    void SetFirstTEdgeAsRing(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);

    // ---- Type: -1 not set, 0 outer, 1 inner ----
    bool IsOuter() const { return m_iLoopType == 0; }
    bool IsInner() const { return m_iLoopType == 1; }
    int32_t GetLoopTypeForVuqInternalUse() const { return m_iLoopType; }
    void SetLoopTypeForVuqInternalUse(int32_t iType);
    // Index 0 or 1; never archived.
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

    KxmSmartPtr<KxmBrepFace> GetFace() const;
    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
    KxmReadableRUH1ToN<KxmBrepLoopTEdgeListRUH> GetTEdgeList() const
    {
        return KxmReadableRUH1ToN<KxmBrepLoopTEdgeListRUH>(m_zTEdgeListRUH);
    }

    KxmBrepLoopFaceRUH& GetFaceRUHForMoxInternalUse() { return m_zFaceRUH; }
    KxmBrepLoopTEdgeListRUH& GetTEdgeListRUHForMoxInternalUse() { return m_zTEdgeListRUH; }
    const KxmCompRepBackNetRUH& GetBackNetRUHForMoxInternalUse() const { return m_zBackNetRUH; }

private:
    KxmBrepLoopFaceRUH m_zFaceRUH;
    KxmBrepLoopTEdgeListRUH m_zTEdgeListRUH;
    KxmCompRepBackNetRUH m_zBackNetRUH;
    // -1 not set, 0 outer, 1 inner.
    int32_t m_iLoopType;
    int32_t m_aiUserValue[2];
};

using KxmBrepLoopPtr = KxmSmartPtr<KxmBrepLoop>;

} // namespace mox

#endif
