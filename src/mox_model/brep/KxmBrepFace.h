// A face of a B-rep body: a bounded region of the trimmed surface it lies
// on. Trimmed faces place it in shells and hold it; the face holds its
// loops and its trimmed surface. A face no trimmed face uses may sit
// directly in a comp-rep scope (an isolated face).
#ifndef KXM_BREP_FACE_H
#define KXM_BREP_FACE_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmBrepLoop;
class KxmBrepTFace;
class KxmBrepTSurface;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepFace : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepFace)

    KxmBrepFace();
    // Frees the mesh through the plug-in, then quietly leaves the back net
    // and the trimmed surface and releases loops and trimmed faces.
    ~KxmBrepFace() override;

    // ---- Overrides ----
    // The modification counts, in mementos only.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    void OnPostSerialize(KxmArchive& ar) override;
    void OnPreDeleteThisWithoutThrowEvent() override;
    uint8_t GetObjectTypeCode() const override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes the loops and the trimmed faces using the face, leaves the
    // back net and the scope. The trimmed surface stays until destruction.
    void OnDeleteElement() override;
    bool IsBrepElement() const override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override;
    // Back net, else owner scope, else the first trimmed face with a scope.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;
    void CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const override;
    KxmSmartPtr<KxmElement> GetSharedElementForMoxInternalUse() const override;
    // The next face of the same trimmed surface, the first after the last.
    KxmSmartPtr<KxmElement> GetNextUserAsRingForMoxInternalUse() const override;

    // ---- Loops ----
    // Before pzPos (null: at the end). A loop of another face moves here.
    void InsertLoop(const KxmSmartPtr<KxmBrepLoop>& pzPos, const KxmSmartPtr<KxmBrepLoop>& pzLoop);
    // Appends a loop of type 1.
    void AddInnerLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop);
    // Removes the current outer loop, then makes the loop (type 0) the first
    // one; a loop already in the ring keeps its place. Always true.
    bool SetOuterLoop(const KxmSmartPtr<KxmBrepLoop>& pzOuterLoop);
    // The first loop of type 0; loops of type -1 or 1 are passed over.
    KxmSmartPtr<KxmBrepLoop> GetOuterLoop() const;
    bool IsSetOuterLoop() const;
    bool IsSetLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop) const;
    // Detaches with notifications; the face's reference on the loop goes.
    void RemoveLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop);
    void RemoveInnerLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop);
    // False when there is no outer loop.
    bool RemoveOuterLoop();
    void RemoveAllLoop();
    void SetFirstLoopAsRing(const KxmSmartPtr<KxmBrepLoop>& pzLoop);

    // ---- Trimmed faces (the uses of the face) ----
    void AddTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
    // "!IsIsolatedFace()": a face held by the scope takes no uses.
    void InsertTFace(const KxmSmartPtr<KxmBrepTFace>& pzPos, const KxmSmartPtr<KxmBrepTFace>& pzTFace);
    bool IsSetTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) const;
    // The trimmed face leaves with notifications and releases the face.
    void RemoveTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
    void RemoveAllTFace();
    void SetFirstTFaceAsRing(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
    KxmReadableRUH1ToN<KxmBrepFaceTFaceListRUH> GetTFaceList() const
    {
        return KxmReadableRUH1ToN<KxmBrepFaceTFaceListRUH>(m_zTFaceListRUH);
    }

    KxmReadableRUH1ToN<KxmBrepFaceLoopListRUH> GetLoopList() const
    {
        return KxmReadableRUH1ToN<KxmBrepFaceLoopListRUH>(m_zLoopListRUH);
    }
    KxmBrepFaceLoopListRUH& GetLoopListRUHForMoxInternalUse() { return m_zLoopListRUH; }
    KxmBrepFaceTFaceListRUH& GetTFaceListRUHForMoxInternalUse() { return m_zTFaceListRUH; }

    // ---- Trimmed surface ----
    // Leaves the trimmed surface with notifications, releasing it.
    void RemoveFromTSurface();
    KxmSmartPtr<KxmBrepTSurface> GetTSurface() const;

    bool IsIsolatedFace() const;
    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

    // Kept by the element layer; the face never interprets them.
    int32_t GetModifyCountForVuqInternalUse() const { return m_iModifyCount; }
    int32_t GetOverallModifyCountForVuqInternalUse() const { return m_iOverallModifyCount; }
    void SetModifyCountsForVuqInternalUse(int32_t iModify, int32_t iOverallModify);
    int32_t GetTrimStatusForVuqInternalUse() const { return m_iTrimStatus; }
    void SetTrimStatusForVuqInternalUse(int32_t iStatus) { m_iTrimStatus = iStatus; }
    int32_t GetCreateStatusForVuqInternalUse() const { return m_iCreateStatus; }
    void SetCreateStatusForVuqInternalUse(int32_t iStatus) { m_iCreateStatus = iStatus; }
    // Index 0 or 1.
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

    // Owned by the kernel's element layer; freed by the plug-in on destruction.
    void* GetMeshDataForVuqInternalUse() const { return m_pMeshData; }
    void SetMeshDataForVuqInternalUse(void* pMeshData) { m_pMeshData = pMeshData; }

    KxmBrepFaceTSurfaceRUH& GetTSurfaceRUHForMoxInternalUse() { return m_zTSurfaceRUH; }
    const KxmBrepFaceTSurfaceRUH& GetTSurfaceRUHForMoxInternalUse() const { return m_zTSurfaceRUH; }
    const KxmCompRepBackNetRUH& GetBackNetRUHForMoxInternalUse() const { return m_zBackNetRUH; }

private:
    KxmBrepFaceTFaceListRUH m_zTFaceListRUH;
    KxmBrepFaceLoopListRUH m_zLoopListRUH;
    KxmBrepFaceTSurfaceRUH m_zTSurfaceRUH;
    KxmCompRepBackNetRUH m_zBackNetRUH;
    int32_t m_iModifyCount;
    int32_t m_iOverallModifyCount;
    int32_t m_iTrimStatus;
    int32_t m_iCreateStatus;
    int32_t m_aiUserValue[2];
    void* m_pMeshData;
};

using KxmBrepFacePtr = KxmSmartPtr<KxmBrepFace>;

} // namespace mox

#endif
