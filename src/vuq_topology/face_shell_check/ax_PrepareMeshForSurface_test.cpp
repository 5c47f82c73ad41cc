// Meshes of faces and trimmed surfaces: the plate with a hole, the quarter
// cylinder of radius 2 about z (angles 0 .. 90 degrees, heights 0 .. 1).
#include "vuq_topology/face_shell_check/ax_PrepareMeshForSurface.h"

#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The helpers use EXPECT, not ASSERT, so a getter that fails still returns its start value (null
// or -1) and the test's own check on that value then stops or fails it.
class PrepareMeshForSurfaceTest : public shapetest::ElementShapesFixture {
protected:
    // The meshes go first, before the base fixture begins its own clean-up, because the release
    // starts from m_pzModel.
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }
    // A trimmed surface in a body of its own, not trimming any face.
    AX_ELEMENT* NewTSur(geotest::SurfacePtr pzSurface)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pTSur = b.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        // The builder call only supplies a plane, so the plane serves as a carrier and its
        // geometry is exchanged for the wanted surface. release() gives up pzSurface's ownership
        // with the hand-over.
        axtest::BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface()->SetSurfaceForVuqInternalUse(
            pzSurface.release());
        return pTSur;
    }
    static AX_MESH* MeshOfFace(AX_ELEMENT* pFace)
    {
        AX_MESH* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceMesh(pFace, &p));
        return p;
    }
    static AX_MESH* MeshOfTSur(AX_ELEMENT* pTSur)
    {
        AX_MESH* p = nullptr;
        EXPECT_EQ(0, ax_GetTSurMesh(pTSur, &p));
        return p;
    }
    // The count starts at -1, so a call that writes nothing cannot pass for a trimmed surface
    // without faces.
    static int FaceCount(AX_ELEMENT* pTSur)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetTSurAllFace(pTSur, &n, nullptr));
        return n;
    }
};

TEST_F(PrepareMeshForSurfaceTest, PlateMeshLeavesTheHoleOutAndIsKeptForTheSamePair)
{
    BuildPlateWithHole();
    AX_ELEMENT* pFace = m_zShape.vFace.at(0);
    const double adPair[2] = {1.0, 10.0};
    int bMade = -1;
    ASSERT_EQ(0, ax_PrepareMeshForFace(adPair, pFace, &bMade));
    EXPECT_EQ(1, bMade);
    AX_MESH* pzMesh = MeshOfFace(pFace);
    ASSERT_NE(nullptr, pzMesh);
    EXPECT_EQ(1.0, pzMesh->adTol[0]);
    EXPECT_EQ(10.0, pzMesh->adTol[1]);
    ASSERT_GT(pzMesh->nPolygon, 0);
    // No triangle centre in the hole, none beyond the plate; the grid cells
    // at the hole's sides are in or out whole.
    for (int t = 0; t < pzMesh->nPolygon; ++t) {
        // The centre is the mean of the triangle's three corners. aiPolygon holds three point
        // indices per triangle and adPoint three coordinates per point, so corner k of triangle t
        // starts at adPoint[3 * aiPolygon[3 * t + k]].
        double c[2] = {0, 0};
        for (int k = 0; k < 3; ++k) {
            const int i = pzMesh->aiPolygon[3 * t + k];
            c[0] += pzMesh->adPoint[3 * i] / 3;
            c[1] += pzMesh->adPoint[3 * i + 1] / 3;
            EXPECT_EQ(0.0, pzMesh->adPoint[3 * i + 2]);
            EXPECT_NEAR(1.0, pzMesh->adNormal[3 * i + 2], 1e-12);
        }
        EXPECT_FALSE(c[0] > 1 && c[0] < 2 && c[1] > 1 && c[1] < 2) << c[0] << ", " << c[1];
    }
    double dArea = 0;
    ASSERT_EQ(0, gm_CalcAreaFromMesh(pzMesh, &dArea));
    // The wide margin allows for grid cells taken or left whole. That the hole stays empty is
    // shown by the triangle centres above, not by this area.
    EXPECT_NEAR(8.0, dArea, 1.0);
    // The same pair keeps the mesh; another one makes a new one.
    ASSERT_EQ(0, ax_PrepareMeshForFace(adPair, pFace, &bMade));
    EXPECT_EQ(0, bMade);
    EXPECT_EQ(pzMesh, MeshOfFace(pFace));
    // Only the first value is smaller; one value finer than the present mesh is enough for a new
    // one. The new mesh is told by its tolerance, since a freed address may be used again.
    const double adFiner[2] = {0.5, 10.0};
    ASSERT_EQ(0, ax_PrepareMeshForFace(adFiner, pFace, &bMade));
    EXPECT_EQ(1, bMade);
    ASSERT_NE(nullptr, MeshOfFace(pFace));
    EXPECT_EQ(0.5, MeshOfFace(pFace)->adTol[0]);
}

TEST_F(PrepareMeshForSurfaceTest, InvalidPairsAreRefused)
{
    BuildPlateWithHole();
    // Zero is tried in each position and a negative value in the first. The face must still be
    // without a mesh afterwards.
    const double aaPair[][2] = {{0.0, 10.0}, {1.0, 0.0}, {-1.0, 10.0}};
    for (const auto& a : aaPair)
        EXPECT_EQ(1, ax_PrepareMeshForFace(a, m_zShape.vFace.at(0), nullptr)) << a[0] << " " << a[1];
    EXPECT_EQ(nullptr, MeshOfFace(m_zShape.vFace.at(0)));
}

TEST_F(PrepareMeshForSurfaceTest, SurfaceMeshCoversTheQuarterCylinderAndIsMovedToTheTrimmedSurface)
{
    AX_ELEMENT* pTSur = NewTSur(geotest::CylinderPatch({0, 0, 0}, kR, 0, M_PI / 2, 0, 1));
    const double adPair[2] = {1.0, 10.0};
    int bMade = -1;
    ASSERT_EQ(0, ax_PrepareMeshForSurface(adPair, pTSur, &bMade));
    EXPECT_EQ(1, bMade);
    // No face may be left on the trimmed surface: the one made for meshing is gone, while the
    // surface itself stays.
    EXPECT_EQ(0, FaceCount(pTSur));
    AX_MESH* pzMesh = MeshOfTSur(pTSur);
    ASSERT_NE(nullptr, pzMesh);
    // Points on the cylinder with radial normals; the turn of 90 degrees in
    // steps of at most 10 degrees.
    std::set<long> sAngle;
    for (int i = 0; i < pzMesh->nPoint; ++i) {
        const double* p = pzMesh->adPoint + 3 * i;
        const double* n = pzMesh->adNormal + 3 * i;
        EXPECT_NEAR(kR, std::hypot(p[0], p[1]), 1e-9);
        // For a unit normal this is the cosine between the normal and the outward radius. At p =
        // (2, 0) with n = (1, 0) it is 2 / 2 = 1; an inward normal would give -1.
        EXPECT_NEAR(1.0, (n[0] * p[0] + n[1] * p[1]) / kR, 1e-9);
        // Angles are rounded to a millionth of a radian, so points at different heights on one
        // line count once.
        sAngle.insert(std::lround(std::atan2(p[1], p[0]) * 1e6));
    }
    // 90 degrees in steps of at most 10 needs nine steps, hence ten different angles.
    EXPECT_GE(sAngle.size(), 10u);
    double dArea = 0;
    ASSERT_EQ(0, gm_CalcAreaFromMesh(pzMesh, &dArea));
    // Flat facets between points on the cylinder cut the arc short. Nine equal steps give 9 * 2 *
    // 2 * sin(5 degrees), about 3.138, against 3.1416.
    EXPECT_NEAR(M_PI, dArea, 0.02);  // a quarter of 2 pi r h, from inside
    EXPECT_LT(dArea, M_PI);
}

TEST_F(PrepareMeshForSurfaceTest, SurfaceMeshAtLeastAsFineIsKept)
{
    AX_ELEMENT* pTSur = NewTSur(geotest::CylinderPatch({0, 0, 0}, kR, 0, M_PI / 2, 0, 1));
    // Against the fine mesh, the coarse pair is met in both values (0.1 <= 1.0, 5 <= 10). The
    // finer pair fails on the second alone (5 > 2), so the mesh must be made again.
    const double adFine[2] = {0.1, 5.0}, adCoarse[2] = {1.0, 10.0}, adFiner[2] = {0.1, 2.0};
    int bMade = -1;
    ASSERT_EQ(0, ax_PrepareMeshForSurface(adFine, pTSur, &bMade));
    AX_MESH* pzFine = MeshOfTSur(pTSur);
    ASSERT_EQ(0, ax_PrepareMeshForSurface(adCoarse, pTSur, &bMade));
    EXPECT_EQ(0, bMade);
    EXPECT_EQ(pzFine, MeshOfTSur(pTSur));
    ASSERT_EQ(0, ax_PrepareMeshForSurface(adFiner, pTSur, &bMade));
    EXPECT_EQ(1, bMade);
    ASSERT_NE(nullptr, MeshOfTSur(pTSur));
    EXPECT_EQ(2.0, MeshOfTSur(pTSur)->adTol[1]);
    EXPECT_GT(MeshOfTSur(pTSur)->nPoint, 0);
    EXPECT_EQ(0, FaceCount(pTSur));
}

} // namespace
