// Test support of the face-mesh editors and the area creators: faces in
// one shell of their own body, and hand-made meshes on them.
//
//   AddPlaneFace(rect, dir)  a rectangle of the plane (PlanarFacesTestSupport.h),
//                      used by its shell with dir.
//   AddFullFace(surface, dir)  the face over the whole parameter rectangle
//                      (ax_CreateFullBoundaryFace): a sphere's poles become
//                      degenerate edges, a closed direction a seam.
//   AttachGrid(face, nu, nv)  the nu x nv grid of the surface's parameter
//                      rectangle, two triangles (a, b, c), (a, c, d) per cell,
//                      counter-clockwise in UV; points, unit normals du x dv
//                      and UVs from the surface; made for kMeshTol, so that
//                      an operation preparing a mesh of that pair keeps it.
// The model's UV tolerances are 1e-6.
//   Mesh(face), Pnt(mesh, i), Uv(mesh, i), Nrm(mesh, i), Tri(mesh, t)  reads.
//   ExpectConforming(mesh, sense)  every mesh edge is used at most twice,
//                      then in opposite senses; every triangle's UV area has
//                      the sign given.
#ifndef FACE_MESH_TEST_SUPPORT_H
#define FACE_MESH_TEST_SUPPORT_H

#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace fmtest {

using P3 = std::array<double, 3>;
using P2 = std::array<double, 2>;

const double kMeshTol[2] = {0.05, 5.0};

inline const AX_MESH* Mesh(AX_ELEMENT* pFace)
{
    AX_MESH* pz = nullptr;
    EXPECT_EQ(0, ax_GetFaceMesh(pFace, &pz));
    return pz;
}

inline P3 Pnt(const AX_MESH* pz, int i) { return {pz->adPoint[3 * i], pz->adPoint[3 * i + 1], pz->adPoint[3 * i + 2]}; }
inline P3 Nrm(const AX_MESH* pz, int i)
{
    return {pz->adNormal[3 * i], pz->adNormal[3 * i + 1], pz->adNormal[3 * i + 2]};
}
inline P2 Uv(const AX_MESH* pz, int i) { return {pz->adUV[2 * i], pz->adUV[2 * i + 1]}; }
inline std::array<int, 3> Tri(const AX_MESH* pz, int t)
{
    return {pz->aiPolygon[3 * t], pz->aiPolygon[3 * t + 1], pz->aiPolygon[3 * t + 2]};
}

inline double UvArea(const AX_MESH* pz, int t)
{
    const std::array<int, 3> c = Tri(pz, t);
    const P2 a = Uv(pz, c[0]), b = Uv(pz, c[1]), d = Uv(pz, c[2]);
    return 0.5 * ((b[0] - a[0]) * (d[1] - a[1]) - (d[0] - a[0]) * (b[1] - a[1]));
}

inline double UvAreaSum(const AX_MESH* pz)
{
    double d = 0.0;
    for (int t = 0; t < pz->nPolygon; ++t)
        d += UvArea(pz, t);
    return d;
}

// iSense -1: the triangles run clockwise in UV, as for a face used
// against its surface.
inline void ExpectConforming(const AX_MESH* pz, int iSense = 1)
{
    std::map<std::pair<int, int>, int> mUse;
    for (int t = 0; t < pz->nPolygon; ++t) {
        EXPECT_GT(iSense * UvArea(pz, t), 0.0) << "triangle " << t;
        const std::array<int, 3> c = Tri(pz, t);
        for (int k = 0; k < 3; ++k)
            ++mUse[{c[k], c[(k + 1) % 3]}];
    }
    for (const auto& e : mUse) {
        EXPECT_EQ(1, e.second) << e.first.first << "->" << e.first.second;
        EXPECT_LE(mUse.count({e.first.second, e.first.first}), 1u);
    }
}

// Holds an AX_MESH made here until a face takes it.
inline AX_MESH* NewMesh(int nPoint, int nPolygon)
{
    void* pv = nullptr;
    EXPECT_EQ(0, ax_AllocateMeshData(&pv));
    AX_MESH* pz = static_cast<AX_MESH*>(pv);
    pz->adTol[0] = kMeshTol[0];
    pz->adTol[1] = kMeshTol[1];
    pz->nPoint = nPoint;
    pz->adPoint = pftest::CallocArray<double>(3 * static_cast<size_t>(nPoint));
    pz->adNormal = pftest::CallocArray<double>(3 * static_cast<size_t>(nPoint));
    pz->adUV = pftest::CallocArray<double>(2 * static_cast<size_t>(nPoint));
    pz->nPolygon = nPolygon;
    pz->aiPolygon = pftest::CallocArray<int32_t>(3 * static_cast<size_t>(nPolygon));
    return pz;
}

// A point of the mesh at (u, v) of the surface.
inline void SetSurfacePoint(AX_MESH* pz, int i, NF_SURFACE* pzSurface, double u, double v)
{
    const double adTol[3] = {1e-7, 1e-12, 1e-3};
    const double uv[2] = {u, v};
    EXPECT_EQ(0, gm_GetVectorsOnSrf(adTol, pzSurface, uv, pz->adPoint + 3 * i, nullptr, nullptr,
                                    pz->adNormal + 3 * i));
    pz->adUV[2 * i] = u;
    pz->adUV[2 * i + 1] = v;
}

inline void AttachGrid(AX_ELEMENT* pFace, int nu, int nv)
{
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
    AX_MESH* pz = NewMesh((nu + 1) * (nv + 1), 2 * nu * nv);
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i)
            SetSurfacePoint(pz, j * (nu + 1) + i, pzSurface, u0 + (u1 - u0) * i / nu, v0 + (v1 - v0) * j / nv);
    int t = 0;
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const int a = j * (nu + 1) + i, b = a + 1, c = a + nu + 2, d = a + nu + 1;
            const int32_t tri[6] = {a, b, c, a, c, d};
            std::copy(tri, tri + 6, pz->aiPolygon + 3 * t);
            t += 2;
        }
    ASSERT_EQ(0, ax_UpdateFaceMesh(pFace, pz));
}

class FaceMeshFixture : public pftest::PlanarShellFixture {
protected:
    void SetUp() override
    {
        PlanarShellFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        // The pole tests compare parameters within the model's UV tolerances.
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, i, 1e-6));
        ax_GetSwitch(AX_SW_DIVIDE_CLOSED_FACE, &m_iSavedSwitch);
        ax_SetSwitch(AX_SW_DIVIDE_CLOSED_FACE, 0);
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_DIVIDE_CLOSED_FACE, m_iSavedSwitch);
        meshtest::ReleaseMeshes(m_pzModel);
        PlanarShellFixture::TearDown();
    }

    AX_ELEMENT* AddPlaneFace(const pftest::PlaneRect& r, int iDir = 1)
    {
        AX_ELEMENT* pFace = m_zFaces.AddRect(nullptr, r);
        EXPECT_EQ(0, ax_addtfc(pFace, m_pShell, iDir, nullptr));
        return pFace;
    }

    AX_ELEMENT* AddFullFace(const geotest::SurfacePtr& pzSurface, int iDir = 1)
    {
        AX_ELEMENT* pFace = nullptr;
        EXPECT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, bftest::FactoryTSur(pzSurface), &pFace));
        if (pFace != nullptr) {
            EXPECT_EQ(0, ax_addtfc(pFace, m_pShell, iDir, nullptr));
        }
        return pFace;
    }

    double m_adTol[3] = {0, 0, 0};
    int m_iSavedSwitch = 0;
};

} // namespace fmtest

#endif
