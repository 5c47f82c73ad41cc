// A trimmed surface: binds one surface holder to the faces that lie on it
// and lists the trimmed edges whose parameter curves live on it. It is
// either isolated (held directly by a comp-rep scope, no faces) or
// face-owned (held by the faces that use it, and gone with the last).
#ifndef KXM_BREP_T_SURFACE_H
#define KXM_BREP_T_SURFACE_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmBrepFace;
class KxmBrepSurface;
class KxmBrepTEdge;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepTSurface : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepTSurface)

    KxmBrepTSurface();
    // Hands the mesh to the plug-in, then quietly empties the trimmed-edge
    // list, leaves the back net, lets go of the surface and of the faces.
    ~KxmBrepTSurface() override;

    // ---- Overrides ----
    // The modification numbers, in mementos only.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    void OnPostSerialize(KxmArchive& ar) override;
    void OnPreDeleteThisWithoutThrowEvent() override;
    uint8_t GetObjectTypeCode() const override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes the surface, empties the trimmed-edge and face lists, leaves
    // the back net, then the scope.
    void OnDeleteElement() override;
    bool IsBrepElement() const override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override;
    // Back net, else owner scope, else the first face with a scope.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;
    void CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const override;

    // ---- Faces ----
    void AddFace(const KxmSmartPtr<KxmBrepFace>& pzFace);
    // Before pzPos (null: at the end); the face then holds this trimmed
    // surface. A face of another trimmed surface moves here.
    void InsertFace(const KxmSmartPtr<KxmBrepFace>& pzPos, const KxmSmartPtr<KxmBrepFace>& pzFace);
    bool IsSetFace(const KxmSmartPtr<KxmBrepFace>& pzFace) const;
    // The last face of a trimmed surface nobody else holds takes it along.
    void RemoveFace(const KxmSmartPtr<KxmBrepFace>& pzFace);
    void RemoveAllFace();
    void SetFirstFaceAsRing(const KxmSmartPtr<KxmBrepFace>& pzFace);
    KxmReadableRUH1ToN<KxmBrepTSurfaceFaceListRUH> GetFaceList() const
    {
        return KxmReadableRUH1ToN<KxmBrepTSurfaceFaceListRUH>(m_zFaceListRUH);
    }
    // Held directly by a comp-rep scope.
    bool IsIsolatedTSurface() const;

    // ---- Surface ----
    // A surface of another trimmed surface is taken over with its reference.
    void SetSurface(const KxmSmartPtr<KxmBrepSurface>& pzSurface);
    void RemoveSurface();
    KxmSmartPtr<KxmBrepSurface> GetSurface() const;

    // ---- Trimmed edges, an index for the element layer ----
    KxmBrepTSurfaceTEdgeListRUH::Iterator AddTEdgeForVuqInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    bool IsSetTEdgeForVuqInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const;
    void RemoveTEdgeForVuqInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    void RemoveAllTEdgeForVuqInternalUse();
    KxmReadableRUH1ToN<KxmBrepTSurfaceTEdgeListRUH> GetTEdgeListForVuqInternalUse() const
    {
        return KxmReadableRUH1ToN<KxmBrepTSurfaceTEdgeListRUH>(m_zTEdgeListRUH);
    }

    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

    // Kept by the element layer; the class never changes them itself.
    int32_t GetModifyNumberForVuqInternalUse() const { return m_iModifyNumber; }
    int32_t GetAllModifyNumberForVuqInternalUse() const { return m_iAllModifyNumber; }
    void SetModifyNumbersForVuqInternalUse(int32_t iModify, int32_t iAllModify)
    {
        m_iModifyNumber = iModify;
        m_iAllModifyNumber = iAllModify;
    }
    // Kept by the element layer and never archived, as the modification
    // numbers are kept out of files.
    int32_t GetApproximationFlagForVuqInternalUse() const { return m_iApproximationFlag; }
    void SetApproximationFlagForVuqInternalUse(int32_t iFlag) { m_iApproximationFlag = iFlag; }
    // Index 0 or 1.
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);
    // Owned by the element layer; handed to the plug-in on destruction.
    void* GetMeshDataForVuqInternalUse() const { return m_pMeshData; }
    void SetMeshDataForVuqInternalUse(void* pMeshData) { m_pMeshData = pMeshData; }

    KxmBrepTSurfaceSurfaceRUH& GetSurfaceRUHForMoxInternalUse() { return m_zSurfaceRUH; }
    const KxmCompRepBackNetRUH& GetBackNetRUHForMoxInternalUse() const { return m_zBackNetRUH; }

private:
    KxmBrepTSurfaceFaceListRUH m_zFaceListRUH;
    KxmBrepTSurfaceSurfaceRUH m_zSurfaceRUH;
    KxmCompRepBackNetRUH m_zBackNetRUH;
    int32_t m_iModifyNumber;
    int32_t m_iAllModifyNumber;
    KxmBrepTSurfaceTEdgeListRUH m_zTEdgeListRUH;
    void* m_pMeshData;
    int32_t m_iApproximationFlag;
    int32_t m_aiUserValue[2];
};

using KxmBrepTSurfacePtr = KxmSmartPtr<KxmBrepTSurface>;

} // namespace mox

#endif
