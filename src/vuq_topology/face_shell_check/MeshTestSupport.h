// Test support of the tests that leave meshes on faces and trimmed
// surfaces: a fixture releases them before its session goes, and a test
// that lets an operation delete meshed faces can hold them and free their
// meshes itself (sessions whose plug-in frees meshes with their elements
// need neither).
#ifndef MESH_TEST_SUPPORT_H
#define MESH_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace meshtest {

// The meshes of every face and trimmed surface of the model's bodies.
inline void ReleaseMeshes(_AX_MODEL* pzModel)
{
    for (AX_ELEMENT* pBody : axtest::BrepListOf(pzModel, AX_LIST_MODEL_BODY)) {
        for (AX_ELEMENT* pFace : axtest::BrepListOf(pBody, AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pFace));
        for (AX_ELEMENT* pTSur : axtest::BrepListOf(pBody, AX_LIST_BODY_TSUR))
            EXPECT_EQ(0, ax_RemoveTSurMesh(pTSur));
    }
}

// Makes a face the tessellator refuses: its surface turns rational with a
// zero weight at a corner, so its points cannot be evaluated there. Missing
// uv geometry is no such fixture: the tessellator rebuilds it.
inline void MakeSurfaceUnevaluable(AX_ELEMENT* pFace)
{
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
    ASSERT_NE(nullptr, pzSurface);
    double adPoint[4] = {0.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(0, ac_GetNbfCntrolPoint(pzSurface, 0, 0, adPoint));
    adPoint[3] = 0.0;
    ASSERT_EQ(0, ac_SetNbfCntrolPoint(pzSurface, 0, 0, adPoint));
    ASSERT_EQ(0, ac_SetNbfRationalFlag(pzSurface, 0, 1));
    ASSERT_EQ(0, ac_SetNbfRationalFlag(pzSurface, 1, 1));
}

// Holds the faces an operation may mesh and then delete, and frees their
// meshes when it goes, deleted faces included.
class FaceMeshReleaser {
public:
    void Hold(AX_ELEMENT* pFace)
    {
        m_vFace.push_back(vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pFace));
    }
    ~FaceMeshReleaser() { Release(); }
    // Before the session goes: the held faces must not outlive it.
    void Release()
    {
        for (auto& p : m_vFace) {
            if (p.Get() == nullptr || p->GetMeshDataForVuqInternalUse() == nullptr)
                continue;
            void* pMesh = p->GetMeshDataForVuqInternalUse();
            EXPECT_EQ(0, ax_FreeMeshData(&pMesh));
            p->SetMeshDataForVuqInternalUse(nullptr);
        }
        m_vFace.clear();
    }

private:
    std::vector<mox::KxmSmartPtr<mox::KxmBrepFace>> m_vFace;
};

} // namespace meshtest

#endif
