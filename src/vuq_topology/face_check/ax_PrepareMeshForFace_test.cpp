/*
 * Builds small bodies with known faces, has ax_PrepareMeshForFace mesh them, and compares the mesh
 * then stored on the face with areas, normals and counts worked out by hand. A test first fills
 * the fixture's body, then passes a face and the shared tolerance pair to the call, and reads the
 * result back through MeshOf. Flat faces must be covered exactly, with holes left out, while a
 * cylinder must be refused. The last test checks the bounding box of a face's surface instead and
 * needs no mesh.
 */
#include "vuq_topology/face_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_topology/face_check/ax_PrepareMeshForFace.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_topology/face_division/ShellAnalysisTestSupport.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

class PrepareMeshTest : public satest::ShellAnalysisFixture {
protected:
    // Gives the mesh held by the face, or null when it has none, which still counts as status 0.
    // EXPECT is used because ASSERT cannot return from a function with a result.
    AX_MESH* MeshOf(AX_ELEMENT* pFace)
    {
        AX_MESH* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceMesh(pFace, &pz));
        return pz;
    }
    const double m_adMeshTol[2] = {0.01, 10.0};
};

// Every triangle of a face of the box 3 x 2 x 1 lies in the face's plane,
// they cover its area, and their corners carry the outward normal and the
// (u, v) of their point.
TEST_F(PrepareMeshTest, FlatFacesOfABoxAreCovered)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zBox = axtest::AddBox(b, {0, 0, 0}, {3, 2, 1});
    const struct {
        int iFace;
        double dArea;
        // Areas follow from the box sides: 3 x 2 = 6 for bottom and top, 3 x 1 = 3 for the side y
        // = 0, 2 x 1 = 2 for the side x = 3.
        std::array<double, 3> normal;
    } azCase[] = {{0, 6, {0, 0, -1}}, {1, 6, {0, 0, 1}}, {2, 3, {0, -1, 0}}, {3, 2, {1, 0, 0}}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.iFace);
        AX_ELEMENT* pFace = zBox.vFace.at(static_cast<size_t>(c.iFace));
        // Starts at neither 0 nor 1, so a call that leaves the flag unwritten is noticed.
        int bMade = -1;
        ASSERT_EQ(0, ax_PrepareMeshForFace(m_adMeshTol, pFace, &bMade));
        EXPECT_EQ(1, bMade);
        AX_MESH* pzMesh = MeshOf(pFace);
        ASSERT_NE(nullptr, pzMesh);
        // Straight sides need no points between corners, so a rectangle keeps 4 points and splits
        // into 4 - 2 = 2 triangles.
        EXPECT_EQ(4, pzMesh->nPoint);
        EXPECT_EQ(2, pzMesh->nPolygon);
        double dArea = 0;
        ASSERT_EQ(0, gm_CalcAreaFromMesh(pzMesh, &dArea));
        EXPECT_NEAR(c.dArea, dArea, 1e-9);
        // The signed area along the outward normal: the triangles turn
        // about it.
        double dSigned = 0;
        // If one of the two triangles were reversed they would cancel: 3 - 3 = 0 instead of 6 on
        // the bottom face.
        ASSERT_EQ(0, gm_CalcAreaFromMeshProjectInDir(pzMesh, 0, c.normal.data(), &dSigned));
        EXPECT_NEAR(c.dArea, dSigned, 1e-9);
        const NF_SURFACE* pzSurface = fptest::SurfaceOf(pFace);
        for (int i = 0; i < pzMesh->nPoint; ++i) {
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(c.normal[static_cast<size_t>(k)], pzMesh->adNormal[3 * i + k], 1e-12);
            double S[3];
            ASSERT_EQ(0, nfSfVect(pzSurface, pzMesh->adUV[2 * i], pzMesh->adUV[2 * i + 1],
                                  0, S, nullptr, nullptr));
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(S[k], pzMesh->adPoint[3 * i + k], 1e-12);
        }
        // Good enough for the same or a coarser request: kept; a finer one
        // makes a new mesh.
        bMade = -1;
        ASSERT_EQ(0, ax_PrepareMeshForFace(m_adMeshTol, pFace, &bMade));
        EXPECT_EQ(0, bMade);
        // The same pointer shows that the mesh was left in place, not rebuilt with equal contents.
        EXPECT_EQ(pzMesh, MeshOf(pFace));
        const double adFiner[2] = {0.001, 10.0};
        // The stored distance 0.01 is above 0.001, so the mesh no longer qualifies. It is
        // replaced, so pzMesh must not be used after this call.
        ASSERT_EQ(0, ax_PrepareMeshForFace(adFiner, pFace, &bMade));
        EXPECT_EQ(1, bMade);
        EXPECT_EQ(0.001, MeshOf(pFace)->adTol[0]);
    }
}

TEST_F(PrepareMeshTest, TheHoleOfAPlateIsLeftOut)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* o[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({3, 0, 0}), b.AddVertex({3, 3, 0}), b.AddVertex({0, 3, 0})};
    AX_ELEMENT* h[4] = {b.AddVertex({1, 1, 0}), b.AddVertex({2, 1, 0}), b.AddVertex({2, 2, 0}), b.AddVertex({1, 2, 0})};
    AX_ELEMENT* eo[4];
    AX_ELEMENT* eh[4];
    for (int i = 0; i < 4; ++i) {
        eo[i] = b.AddLineEdge(o[i], o[(i + 1) % 4]);
        eh[i] = b.AddLineEdge(h[i], h[(i + 1) % 4]);
    }
    AX_ELEMENT* pFace = b.AddPlanarFace(b.AddShell(b.AddVolume()), {{eo[0], 1}, {eo[1], 1}, {eo[2], 1}, {eo[3], 1}});
    // Both rings of edges run counter-clockwise, so the hole takes its edges backwards and in
    // reverse order: corner 0 to 3, 2, 1 and back, clockwise.
    b.AddLoop(pFace, {{eh[3], -1}, {eh[2], -1}, {eh[1], -1}, {eh[0], -1}}, 1);

    ASSERT_EQ(0, ax_PrepareMeshForFace(m_adMeshTol, pFace, nullptr));
    AX_MESH* pzMesh = MeshOf(pFace);
    ASSERT_NE(nullptr, pzMesh);
    EXPECT_EQ(8, pzMesh->nPoint);
    double dArea = 0;
    ASSERT_EQ(0, gm_CalcAreaFromMesh(pzMesh, &dArea));
    // The 3 x 3 plate less the 1 x 1 hole: 9 - 1 = 8.
    EXPECT_NEAR(8.0, dArea, 1e-9);
    // No triangle inside the hole.
    for (int j = 0; j < pzMesh->nPolygon; ++j) {
        // The triangle's centroid; z is dropped since the plate lies in z = 0. A triangle (1,1),
        // (2,1), (2,2) would give about (1.67, 1.33) and fail.
        double c[2] = {0, 0};
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < 2; ++d)
                c[d] += pzMesh->adPoint[3 * pzMesh->aiPolygon[3 * j + k] + d] / 3.0;
        EXPECT_FALSE(c[0] > 1 && c[0] < 2 && c[1] > 1 && c[1] < 2) << "triangle " << j;
    }
}

// The least form meshes flat faces only; a cylinder is refused and keeps
// no mesh.
TEST_F(PrepareMeshTest, CurvedFacesAndNullArgumentsAreRefused)
{
    BuildTangentPair(true);
    int bMade = -1;
    EXPECT_EQ(AX_RC_NOT_AVAILABLE, ax_PrepareMeshForFace(m_adMeshTol, m_pUpper, &bMade));
    // The flag is written on refusal too, replacing the -1.
    EXPECT_EQ(0, bMade);
    EXPECT_EQ(nullptr, MeshOf(m_pUpper));
    EXPECT_EQ(1, ax_PrepareMeshForFace(nullptr, m_pUpper, nullptr));
    EXPECT_EQ(1, ax_PrepareMeshForFace(m_adMeshTol, nullptr, nullptr));
}

// The box of the control points holds the quarter cylinder of radius 2,
// height 1.
TEST_F(PrepareMeshTest, SurfaceBoxHoldsTheSurface)
{
    BuildTangentPair(true);
    double adBox[6];
    ASSERT_EQ(0, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, m_pUpper, adBox));
    // Minimum x, y, z first, then maximum: the radius gives 2 in x and y, the height 1 in z.
    const double adWant[6] = {0, 0, 0, 2, 2, 1};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adWant[k], adBox[k], 1e-9) << k;
    EXPECT_EQ(1, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, nullptr, adBox));
}

} // namespace
