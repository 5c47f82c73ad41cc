#include "vuq_topology/shell_path_extrusion/ax_SubdivideMesh.h"

#include "vuq_topology/shell_path_extrusion/FaceMeshTestSupport.h"
#include "vuq_topology/shell_path_extrusion/st_FaceMeshData.h"

#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using fmtest::P3;

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double LongestEdge(const AX_MESH* pz)
{
    double d = 0.0;
    for (int t = 0; t < pz->nPolygon; ++t) {
        const std::array<int, 3> c = fmtest::Tri(pz, t);
        for (int k = 0; k < 3; ++k)
            d = std::max(d, Dist(fmtest::Pnt(pz, c[k]), fmtest::Pnt(pz, c[(k + 1) % 3])));
    }
    return d;
}

double Area3D(const AX_MESH* pz)
{
    double d = 0.0;
    for (int t = 0; t < pz->nPolygon; ++t) {
        const std::array<int, 3> c = fmtest::Tri(pz, t);
        const P3 a = fmtest::Pnt(pz, c[0]), b = fmtest::Pnt(pz, c[1]), e = fmtest::Pnt(pz, c[2]);
        const P3 u = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v = {e[0] - a[0], e[1] - a[1], e[2] - a[2]};
        const P3 n = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        d += 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    }
    return d;
}

class SubdivideMeshTest : public fmtest::FaceMeshFixture {
protected:
    // The square [0, 2]^2 of z = 0 with the corners 0 (0, 0), 1 (2, 0),
    // 2 (0, 2), 3 (2, 2) as the triangles (0, 1, 3), (0, 3, 2), whose shared
    // diagonal is the longest edge of both.
    AX_ELEMENT* Square(int iDir = 1)
    {
        AX_ELEMENT* pFace = AddPlaneFace({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, iDir);
        fmtest::AttachGrid(pFace, 1, 1);
        return pFace;
    }
    // A quarter of the cylinder of radius 2 about z (angle 0 -> 90 degrees
    // in u, height 0 -> 1 in v) as two triangles.
    AX_ELEMENT* QuarterCylinder(int iDir)
    {
        AX_ELEMENT* pFace = AddFullFace(geotest::CylinderPatch({0, 0, 0}, 2, 0, M_PI / 2, 0, 1), iDir);
        fmtest::AttachGrid(pFace, 1, 1);
        return pFace;
    }
};

// Splits of the square: none while the diagonal is short enough (also when
// it equals the length), then the one shared point at the centre, then a
// refinement that stays conforming and keeps the area.
TEST_F(SubdivideMeshTest, SquareIsBisectedConformingly)
{
    struct Case {
        const char* acName;
        double dMax;
        int nAdded;  // -1: many
    };
    const Case aCase[] = {{"longer than the diagonal", 3.0, 0},
                          {"exactly the diagonal", std::sqrt(8.0), 0},
                          {"shorter than the diagonal", 2.5, 2},
                          {"fine", 0.3, -1}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = Square();
        const AX_MESH* pzBefore = fmtest::Mesh(pFace);
        int nAdded = -7;
        AX_MESH_ADDED_VERTEX* pzAdded = nullptr;
        ASSERT_EQ(0, ax_SubdivideFaceMesh2(pFace, c.dMax, &nAdded, &pzAdded));
        const AX_MESH* pz = fmtest::Mesh(pFace);
        EXPECT_EQ(pzBefore, pz) << "the face keeps its mesh record";
        if (c.nAdded >= 0) {
            EXPECT_EQ(c.nAdded, nAdded);
        } else {
            EXPECT_GT(nAdded, 50);
        }
        EXPECT_EQ(nAdded == 0, pzAdded == nullptr);
        EXPECT_EQ(2 + nAdded, pz->nPolygon);
        EXPECT_LE(LongestEdge(pz), c.dMax);
        EXPECT_NEAR(4.0, Area3D(pz), 1e-9);
        fmtest::ExpectConforming(pz);
        for (int i = 0; i < pz->nPoint; ++i) {
            const P3 p = fmtest::Pnt(pz, i);
            EXPECT_NEAR(p[0], 2 * pz->adUV[2 * i], 1e-9) << i;
            EXPECT_NEAR(p[1], 2 * pz->adUV[2 * i + 1], 1e-9) << i;
            EXPECT_EQ(fmtest::Nrm(pz, 0), fmtest::Nrm(pz, i)) << "a plane keeps point 0's normal";
        }
        if (c.nAdded == 2) {
            ASSERT_EQ(5, pz->nPoint);
            EXPECT_NEAR(0.0, Dist({1, 1, 0}, fmtest::Pnt(pz, 4)), 1e-12);
            // The diagonal is split from the corner opposite it in each
            // triangle: (1, 3, 0) and (2, 0, 3) in their own cyclic order.
            EXPECT_EQ((std::vector<int>{1, 3, 0, 4}),
                      (std::vector<int>{pzAdded[0].aiTriangle[0], pzAdded[0].aiTriangle[1],
                                        pzAdded[0].aiTriangle[2], pzAdded[0].iAdded}));
            EXPECT_EQ((std::vector<int>{2, 0, 3, 4}),
                      (std::vector<int>{pzAdded[1].aiTriangle[0], pzAdded[1].aiTriangle[1],
                                        pzAdded[1].aiTriangle[2], pzAdded[1].iAdded}));
        }
        void* pv = pzAdded;
        ax_free(&pv);
    }
}

// Of two equally long edges the one opposite the lower corner position is
// split first: in (0, 0) (2, 0) (1, 3) the sides from (1, 3) tie, and the
// one opposite position 0 goes first.
TEST_F(SubdivideMeshTest, TiesAreSplitOppositeTheLowerPosition)
{
    AX_ELEMENT* pFace = AddPlaneFace({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
    AX_MESH* pz = fmtest::NewMesh(3, 1);
    const double uv[3][2] = {{0, 0}, {0.5, 0}, {0.25, 0.75}};
    for (int i = 0; i < 3; ++i) {
        fmtest::SetSurfacePoint(pz, i, pzSurface, uv[i][0], uv[i][1]);
        pz->aiPolygon[i] = i;
    }
    ASSERT_EQ(0, ax_UpdateFaceMesh(pFace, pz));
    int nAdded = 0;
    AX_MESH_ADDED_VERTEX* pzAdded = nullptr;
    ASSERT_EQ(0, ax_SubdivideFaceMesh2(pFace, 3.1, &nAdded, &pzAdded));
    ASSERT_GE(nAdded, 1);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), (std::vector<int>{pzAdded[0].aiTriangle[0], pzAdded[0].aiTriangle[1],
                                                                pzAdded[0].aiTriangle[2], pzAdded[0].iAdded}));
    EXPECT_NEAR(0.0, Dist({1.5, 1.5, 0}, fmtest::Pnt(fmtest::Mesh(pFace), 3)), 1e-12);
    fmtest::ExpectConforming(fmtest::Mesh(pFace));
    void* pv = pzAdded;
    ax_free(&pv);
}

// On a curved surface the new point stays on the chord, its parameters are
// those of its foot on the surface and its normal the surface's, turned
// for a face used against it: the diagonal (2, 0, 0) - (0, 2, 1) of the
// quarter cylinder gives (1, 1, 0.5) at (0.5, 0.5).
TEST_F(SubdivideMeshTest, CurvedSurfaceGivesProjectedParametersAndSurfaceNormals)
{
    for (int iDir : {1, -1}) {
        SCOPED_TRACE(iDir);
        AX_ELEMENT* pFace = QuarterCylinder(iDir);
        ASSERT_EQ(0, ax_SubdivideFaceMesh(pFace, 2.9));
        const AX_MESH* pz = fmtest::Mesh(pFace);
        ASSERT_EQ(5, pz->nPoint);
        EXPECT_EQ(4, pz->nPolygon);
        EXPECT_NEAR(0.0, Dist({1, 1, 0.5}, fmtest::Pnt(pz, 4)), 1e-12);
        EXPECT_NEAR(0.5, fmtest::Uv(pz, 4)[0], 1e-7);
        EXPECT_NEAR(0.5, fmtest::Uv(pz, 4)[1], 1e-7);
        const double h = iDir * std::sqrt(0.5);
        EXPECT_NEAR(0.0, Dist({h, h, 0}, fmtest::Nrm(pz, 4)), 1e-7);
        fmtest::ExpectConforming(pz);
    }
}

// Outputs: none asked, the count alone, both; a face without a mesh; a
// length that would never stop splitting.
TEST_F(SubdivideMeshTest, OutputsAndRefusals)
{
    AX_ELEMENT* pFace = Square();
    int nAdded = -1;
    ASSERT_EQ(0, ax_SubdivideFaceMesh2(pFace, 2.5, &nAdded, nullptr));
    EXPECT_EQ(2, nAdded);
    ASSERT_EQ(0, ax_SubdivideFaceMesh(pFace, 1.5));
    EXPECT_LE(LongestEdge(fmtest::Mesh(pFace)), 1.5);

    AX_ELEMENT* pBare = AddPlaneFace({{0, 0, 5}, {1, 0, 0}, {0, 1, 0}});
    nAdded = 7;
    AX_MESH_ADDED_VERTEX* pzAdded = reinterpret_cast<AX_MESH_ADDED_VERTEX*>(&nAdded);
    EXPECT_EQ(-1, ax_SubdivideFaceMesh2(pBare, 0.1, &nAdded, &pzAdded));
    EXPECT_EQ(0, nAdded);
    EXPECT_EQ(nullptr, pzAdded);
    EXPECT_EQ(nullptr, fmtest::Mesh(pBare));

    const QrvErrorLogScope zLog;
    const AX_MESH* pz = fmtest::Mesh(pFace);
    const int nPoint = pz->nPoint, nPolygon = pz->nPolygon;
    for (double dMax : {0.0, -1.0}) {
        EXPECT_EQ(99, ax_SubdivideFaceMesh(pFace, dMax)) << dMax;
        EXPECT_EQ(nPoint, pz->nPoint);
        EXPECT_EQ(nPolygon, pz->nPolygon);
    }
    EXPECT_TRUE(QrvErrorLogScope::HasName("ax_SubdivideMesh"));
    EXPECT_EQ(99, ax_SubdivideMesh(nullptr, pFace, 1.0, nullptr, nullptr));
}

// Unused points go and the others keep their order; a mesh that uses all
// its points leaves the map as it was.
TEST(StripUnusedVertexTest, RemovesUnusedPointsInOrder)
{
    vuq::st_MeshData d;
    void* pv = nullptr;
    ASSERT_EQ(0, ax_calloc(6, sizeof(int32_t), &pv));
    d.aiTri = static_cast<int32_t*>(pv);
    ASSERT_EQ(0, ax_calloc(15, sizeof(double), &pv));
    d.adXyz = static_cast<double*>(pv);
    ASSERT_EQ(0, ax_calloc(15, sizeof(double), &pv));
    d.adNormal = static_cast<double*>(pv);
    ASSERT_EQ(0, ax_calloc(10, sizeof(double), &pv));
    d.adUv = static_cast<double*>(pv);
    d.nTri = d.nTriCapacity = 2;
    d.nPnt = d.nPntCapacity = 5;
    for (int i = 0; i < 5; ++i) {
        d.Xyz(i)[0] = d.Normal(i)[1] = d.Uv(i)[0] = 10.0 * i;
    }
    const int32_t tri[6] = {4, 2, 0, 0, 2, 4};
    std::copy(tri, tri + 6, d.aiTri);
    std::vector<int32_t> viMap;
    vuq::st_StripUnusedVertex(&d, &viMap);
    EXPECT_EQ((std::vector<int32_t>{0, -1, 1, -1, 2}), viMap);
    EXPECT_EQ(3, d.nPnt);
    EXPECT_EQ((std::vector<int32_t>{2, 1, 0, 0, 1, 2}), std::vector<int32_t>(d.aiTri, d.aiTri + 6));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(20.0 * i, d.Xyz(i)[0]);
        EXPECT_EQ(20.0 * i, d.Normal(i)[1]);
        EXPECT_EQ(20.0 * i, d.Uv(i)[0]);
    }
    std::vector<int32_t> viUntouched = {7};
    vuq::st_StripUnusedVertex(&d, &viUntouched);
    EXPECT_EQ(std::vector<int32_t>{7}, viUntouched);
    EXPECT_EQ(3, d.nPnt);
}

} // namespace
