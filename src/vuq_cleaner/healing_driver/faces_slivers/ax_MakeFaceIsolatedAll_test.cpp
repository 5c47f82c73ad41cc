// Isolated faces on factory bodies: every face of the unit cube becomes a
// face of its own (6 faces, 24 edges, 24 vertices, no edge or vertex
// shared), each still the unit square at its old place; with the own-shell
// flag each face sits alone in a shell of a volume of its own.
#include "vuq_cleaner/healing_driver/faces_slivers/ax_MakeFaceIsolatedAll.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_gtegvx.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

using axtest::BrepListOf;

double Area(AX_ELEMENT* pzFace)
{
    const double adMeshTol[2] = {0.01, 5.0};
    double d = -1.0;
    EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pzFace, &d));
    return d;
}

// The edges of a face, through its loops.
std::set<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pzFace)
{
    std::set<AX_ELEMENT*> s;
    for (AX_ELEMENT* pzLoop : BrepListOf(pzFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pzUvc : BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pzEdge = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            s.insert(pzEdge);
        }
    return s;
}

struct IsolationCase {
    int bOwnShell;
    int bUv3d;
};

class MakeFaceIsolatedTest : public degentest::DegenerateRepairFixture,
                             public ::testing::WithParamInterface<IsolationCase> {
};

TEST_P(MakeFaceIsolatedTest, EveryCubeFaceStandsAloneWithItsAreaAndCorners)
{
    const IsolationCase c = GetParam();
    ASSERT_EQ(0, ax_MakeFaceIsolatedInBody(Body(), c.bOwnShell, c.bUv3d));
    const auto vFaces = BrepListOf(Body(), AX_LIST_BODY_FACE);
    const auto vEdges = BrepListOf(Body(), AX_LIST_BODY_EDGE);
    const auto vVertices = BrepListOf(Body(), AX_LIST_BODY_VERTEX);
    EXPECT_EQ(6u, vFaces.size());
    EXPECT_EQ(24u, vEdges.size());
    EXPECT_EQ(24u, vVertices.size());

    // No edge is shared: each has one UV curve, and the faces' edge sets
    // are disjoint with four edges each.
    std::set<AX_ELEMENT*> sAll;
    for (AX_ELEMENT* pzFace : vFaces) {
        const auto s = EdgesOf(pzFace);
        EXPECT_EQ(4u, s.size());
        sAll.insert(s.begin(), s.end());
        EXPECT_NEAR(1.0, Area(pzFace), 1e-9);
    }
    EXPECT_EQ(24u, sAll.size());
    // Each edge is a straight unit-length curve from its start vertex to
    // its end vertex.
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (AX_ELEMENT* pzEdge : vEdges) {
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pzEdge, &n));
        EXPECT_EQ(1, n);
        AX_ELEMENT* pzS = nullptr;
        AX_ELEMENT* pzE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
        degentest::P3 a{}, b{};
        ASSERT_EQ(0, gm_GetNbcTerminals(adTol, pzCurve, 0, a.data(), b.data(), nullptr, nullptr));
        const degentest::P3 ps = degentest::VertexPoint(pzS), pe = degentest::VertexPoint(pzE);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(ps[i], a[i], 1e-9);
            EXPECT_NEAR(pe[i], b[i], 1e-9);
        }
        EXPECT_NEAR(1.0, std::fabs(pe[0] - ps[0]) + std::fabs(pe[1] - ps[1]) + std::fabs(pe[2] - ps[2]), 1e-9);
    }
    EXPECT_EQ(0, TakeErrors());
    // Every vertex joins the two edges of one face corner; each cube
    // corner is held by three of them.
    std::map<std::array<long, 3>, int> mCorner;
    for (AX_ELEMENT* pzVertex : vVertices) {
        int n = 0;
        AX_ELEMENT** pp = nullptr;
        EXPECT_EQ(0, ax_gtegvx(pzVertex, &n, &pp));
        EXPECT_EQ(2, n);
        ax_free(reinterpret_cast<void**>(&pp));
        const degentest::P3 p = degentest::VertexPoint(pzVertex);
        std::array<long, 3> k{};
        for (int i = 0; i < 3; ++i) {
            k[i] = std::lround(p[i]);
            EXPECT_NEAR(static_cast<double>(k[i]), p[i], 1e-9);
        }
        ++mCorner[k];
    }
    EXPECT_EQ(8u, mCorner.size());
    for (const auto& kv : mCorner)
        EXPECT_EQ(3, kv.second);

    const auto vShells = BrepListOf(Body(), AX_LIST_BODY_SHELL);
    if (c.bOwnShell != 0) {
        EXPECT_EQ(6u, vShells.size());
        EXPECT_EQ(6u, BrepListOf(Body(), AX_LIST_BODY_VOLUME).size());
        for (AX_ELEMENT* pzShell : vShells)
            EXPECT_EQ(1u, axtest::BrepFacesOfShell(pzShell).size());
    } else {
        // The emptied shell and its volume are gone.
        EXPECT_TRUE(vShells.empty());
        EXPECT_TRUE(BrepListOf(Body(), AX_LIST_BODY_VOLUME).empty());
    }
}

class MakeFaceIsolatedTest_Slit : public degentest::DegenerateRepairFixture {
};

INSTANTIATE_TEST_SUITE_P(Flags, MakeFaceIsolatedTest,
                         ::testing::Values(IsolationCase{0, 0}, IsolationCase{1, 0}, IsolationCase{0, 1},
                                           IsolationCase{1, 1}));

// A slit on the cube's top: an inner loop of two edges between P and Q
// whose uv-curves' senses are unknown and cannot be worked out from two
// neighbours. Each copied edge still runs between the copies of its own two
// vertices, its curve ending at them.
TEST_F(MakeFaceIsolatedTest_Slit, ALoopOfTwoEdgesOfUnknownSenseKeepsBothEnds)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles z = axtest::AddCube(b);
    AX_ELEMENT* pTop = nullptr;
    for (AX_ELEMENT* pFace : z.vFace) {
        bool bTop = true;
        for (const degentest::P3& q : degentest::LoopPolygon(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0)))
            bTop = bTop && q[2] == 1.0;
        if (bTop)
            pTop = pFace;
    }
    ASSERT_NE(nullptr, pTop);
    AX_ELEMENT* pP = b.AddVertex({0.3, 0.5, 1.0});
    AX_ELEMENT* pQ = b.AddVertex({0.7, 0.5, 1.0});
    AX_ELEMENT* pSlit = b.AddLoop(pTop, {{b.AddLineEdge(pP, pQ), 1}, {b.AddLineEdge(pQ, pP), 1}}, 1);
    for (AX_ELEMENT* pUvc : BrepListOf(pSlit, AX_LIST_LOOP_UVC))
        ASSERT_EQ(0, ax_SetUvcDirectionFlag(pUvc, 0));

    ASSERT_EQ(0, ax_MakeFaceIsolatedInBody(Body(), 0, 0));
    TakeErrors();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int nSlit = 0;
    for (AX_ELEMENT* pEdge : BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
        AX_ELEMENT* pzS = nullptr;
        AX_ELEMENT* pzE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pzS, &pzE));
        const degentest::P3 ps = degentest::VertexPoint(pzS), pe = degentest::VertexPoint(pzE);
        if (ps[1] != 0.5 || pe[1] != 0.5)
            continue;
        ++nSlit;
        EXPECT_NEAR(0.4, std::fabs(pe[0] - ps[0]), 1e-9);
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzCurve));
        degentest::P3 a{}, c{};
        ASSERT_EQ(0, gm_GetNbcTerminals(adTol, pzCurve, 0, a.data(), c.data(), nullptr, nullptr));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(ps[i], a[i], 1e-9);
            EXPECT_NEAR(pe[i], c[i], 1e-9);
        }
    }
    EXPECT_EQ(2, nSlit);
}

TEST(MakeFaceIsolatedNullTest, NullBodyIsRefused)
{
    EXPECT_NE(0, ax_MakeFaceIsolatedInBody(nullptr, 0, 0));
}

} // namespace
