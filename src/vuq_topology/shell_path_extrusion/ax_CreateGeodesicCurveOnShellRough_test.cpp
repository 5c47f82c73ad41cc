#include "vuq_topology/shell_path_extrusion/ax_CreateGeodesicCurveOnShellRough.h"

#include "vuq_topology/shell_path_extrusion/ShellPathExtrusionTestSupport.h"
#include "vuq_topology/shell_path_extrusion/st_RoughShellPath.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using tjtest::P3;
using namespace vuq_shell_path;

// Squares of side 10 in the plane z = 0 (the plane's u, v are x, y over
// [-10, 30]), numbered by vertex:
//
//   9 -- 8 -- 7          A [0, 10] x [0, 10]    (vertices 0 1 2 3)
//   |    | C  |          B [10, 20] x [0, 10]   (1 4 5 2)
//   3 -- 2 -- 5 -- 6     C [10, 20] x [10, 20]  (2 5 7 8), touching A at 2
//   | A  | B  | D  |     D [20, 30] x [0, 10]   (4 10 6 5)
//   0 -- 1 -- 4 -- 10
//
// and the half disc H of radius 5 about (0, 40): its diameter (-5, 40) ->
// (5, 40) and the arc back, two edges between the same two vertices.
class RoughPathTest : public spetest::DivisionFixture {
protected:
    void SetUp() override
    {
        spetest::DivisionFixture::SetUp();
        const double adModelTol[3] = {0.01, 1e-12, 0.001};
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, i, adModelTol[i]));
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, i, 1e-6));
        ASSERT_EQ(0, ax_GetTol(adTol));
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0},   {10, 0, 0},  {10, 10, 0}, {0, 10, 0},  {20, 0, 0},   {20, 10, 0},
                                   {30, 10, 0}, {20, 20, 0}, {10, 20, 0}, {0, 20, 0},  {30, 0, 0},   {-5, 40, 0},
                                   {5, 40, 0}};
        auto L = [&](int a, int b) { return uvtest::EdgeDef{a, b, Line(v[a], v[b])}; };
        const std::vector<uvtest::EdgeDef> vEdge = {
            L(0, 1), L(1, 2), L(2, 3), L(3, 0),                      // 0..3  A
            L(1, 4), L(4, 5), L(5, 2),                               // 4..6  B (1 shared)
            L(5, 7), L(7, 8), L(8, 2),                               // 7..9  C (6 shared)
            L(4, 10), L(10, 6), L(6, 5),                             // 10..12 D (5 shared)
            L(11, 12), {12, 11, geotest::Arc({0, 40, 0}, 5, 0, M_PI, 2).release()}};  // 13, 14 H
        m_pzBody = NewFaces(geotest::Plane({-10, -10, 0}, {40, 0, 0}, {0, 60, 0}).release(), v, vEdge,
                            {{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
                             {{{4, 1}, {5, 1}, {6, 1}, {1, -1}}},
                             {{{6, -1}, {7, 1}, {8, 1}, {9, 1}}},
                             {{{10, 1}, {11, 1}, {12, 1}, {5, -1}}},
                             {{{13, 1}, {14, 1}}}});
        for (AX_ELEMENT* pzFace : m_vFaces)
            ASSERT_EQ(0, ax_stfcpu(pzFace));
        ASSERT_EQ(0, ax_mxegid2(&m_nEdgeBefore));
    }
    // The face's UV point of (x, y).
    static std::array<double, 2> Uv(double x, double y) { return {(x + 10) / 40, (y + 10) / 60}; }

    double Length(AX_ELEMENT* pzEdge) const
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pz));
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateCurveLengthByPassPoints(adTol, pz, &d));
        return d;
    }
    static P3 Start(AX_ELEMENT* pzEdge) { return Point(pzEdge, 0); }
    static P3 End(AX_ELEMENT* pzEdge) { return Point(pzEdge, 1); }
    static P3 Point(AX_ELEMENT* pzEdge, int iEnd)
    {
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
        P3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(iEnd == 0 ? pzS : pzE, p.data()));
        return p;
    }

    int m_nEdgeBefore = 0;
};

struct RouteCase {
    std::string strName;
    int iStartFace;
    P3 zStart;
    int iTargetFace;
    P3 zTarget;
    double dLimit;
    std::vector<P3> vzCorner;  // the chain's points from start to target
    std::vector<int> viFace;   // the face of each edge
    int nIntData;
};

// The route over the graph against the shortest way worked by hand: each
// new edge a straight piece from corner to corner, on the face it crosses.
TEST_F(RoughPathTest, RoutesFollowTheShortestWay)
{
    const std::vector<RouteCase> vCase = {
        {"one face, direct", 0, {2, 2, 0}, 0, {8, 5, 0}, 100, {{2, 2, 0}, {8, 5, 0}}, {0}, 0},
        // The links to the shared edge meet at its middle (refined from y
        // = 2 and y = 8 to y = 5): the straight way.
        {"across a shared edge", 0, {5, 2, 0}, 1, {15, 8, 0}, 100, {{5, 2, 0}, {10, 5, 0}, {15, 8, 0}}, {0, 1}, 1},
        // A and C meet only at vertex 2, which the straight way passes.
        {"through a vertex", 0, {5, 5, 0}, 2, {15, 15, 0}, 100, {{5, 5, 0}, {10, 10, 0}, {15, 15, 0}}, {0, 2}, 0},
        // The start on vertex 2 itself: the step onto it has no length.
        {"from a vertex", 0, {10, 10, 0}, 2, {15, 15, 0}, 100, {{10, 10, 0}, {15, 15, 0}}, {2}, 0},
        // A and D have no common element: the way runs along edge 4
        // (1 -> 4) between their links.
        {"along an edge", 0, {8, 2, 0}, 3, {22, 2, 0}, 100, {{8, 2, 0}, {10, 0, 0}, {20, 0, 0}, {22, 2, 0}}, {0, 1, 3}, 0},
    };
    for (const RouteCase& c : vCase) {
        SCOPED_TRACE(c.strName);
        const std::array<double, 2> uv0 = Uv(c.zStart[0], c.zStart[1]), uv1 = Uv(c.zTarget[0], c.zTarget[1]);
        int bConnectable = -1;
        std::vector<AX_ELEMENT*> vEdge = {nullptr}, vFace;
        std::vector<EdgeIntersectionData> vIntData;
        ASSERT_EQ(0, ax_CreateGeodesicCurveOnShellRough(m_vFaces[c.iStartFace], uv0.data(), m_vFaces[c.iTargetFace],
                                                        uv1.data(), c.dLimit, &bConnectable, &vEdge, &vFace,
                                                        &vIntData));
        ASSERT_EQ(1, bConnectable);
        ASSERT_EQ(c.vzCorner.size() - 1, vEdge.size());
        ASSERT_EQ(vEdge.size(), vFace.size());
        for (size_t i = 0; i < vEdge.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(m_vFaces[c.viFace[i]], vFace[i]);
            EXPECT_GT(IdOf(vEdge[i]), m_nEdgeBefore);
            EXPECT_TRUE(axtest::BrepListOf(vEdge[i], AX_LIST_EDGE_UVC).empty());
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(c.vzCorner[i][k], Start(vEdge[i])[k], 1e-6);
                EXPECT_NEAR(c.vzCorner[i + 1][k], End(vEdge[i])[k], 1e-6);
            }
            EXPECT_NEAR(tjtest::Distance(c.vzCorner[i], c.vzCorner[i + 1]), Length(vEdge[i]), 1e-6);
        }
        EXPECT_EQ(static_cast<size_t>(c.nIntData), vIntData.size());
        if (c.nIntData == 1) {
            EXPECT_EQ(m_vEdge[1], vIntData[0].pzEdge);
            EXPECT_NEAR(0.5, vIntData[0].dParam, 1e-9);
        }
        ASSERT_EQ(0, ax_mxegid2(&m_nEdgeBefore));
    }
}

// No route within the limit, and faces of different shells, give no
// edges; a route exactly as long as the limit is taken.
TEST_F(RoughPathTest, LimitAndShells)
{
    const std::array<double, 2> uv0 = Uv(5, 2), uv1 = Uv(15, 8);
    std::vector<AX_ELEMENT*> vEdge, vFace;
    std::vector<EdgeIntersectionData> vIntData;
    int bConnectable = -1;
    ASSERT_EQ(0, ax_CreateGeodesicCurveOnShellRough(m_vFaces[0], uv0.data(), m_vFaces[1], uv1.data(), 11.0,
                                                    &bConnectable, &vEdge, &vFace, &vIntData));
    EXPECT_EQ(0, bConnectable);
    EXPECT_TRUE(vEdge.empty());
    int nEdge = 0;
    ASSERT_EQ(0, ax_mxegid2(&nEdge));
    EXPECT_EQ(m_nEdgeBefore, nEdge);

    // The direct link's own length as the limit.
    const std::array<double, 2> uvA = Uv(2, 2), uvB = Uv(8, 5);
    bool bConnected = false;
    RoughCurvePtr pzCurve;
    double dLength = -1.0;
    ASSERT_EQ(0, st_CreateConnectingCurveOnFace(adTol, 0.01, m_vFaces[0], uvA.data(), uvB.data(), 100.0, &bConnected,
                                                &pzCurve, &dLength));
    ASSERT_TRUE(bConnected);
    EXPECT_NEAR(std::sqrt(45.0), dLength, 1e-9);
    ASSERT_EQ(0, ax_CreateGeodesicCurveOnShellRough(m_vFaces[0], uvA.data(), m_vFaces[0], uvB.data(), dLength,
                                                    &bConnectable, &vEdge, &vFace, &vIntData));
    EXPECT_EQ(1, bConnectable);
    EXPECT_EQ(1u, vEdge.size());

    // A face of another body lies on another shell.
    std::vector<AX_ELEMENT*> vOther = m_vFaces;
    NewFaces(geotest::Plane({-10, -10, 0}, {40, 0, 0}, {0, 60, 0}).release(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
             {{0, 1, uvtest::Line({0, 0, 0}, {10, 0, 0})}, {1, 2, uvtest::Line({10, 0, 0}, {10, 10, 0})},
              {2, 0, uvtest::Line({10, 10, 0}, {0, 0, 0})}},
             {{{{0, 1}, {1, 1}, {2, 1}}}});
    bConnectable = -1;
    ASSERT_EQ(0, ax_CreateGeodesicCurveOnShellRough(vOther[0], uvA.data(), m_vFaces[0], uvB.data(), 100.0,
                                                    &bConnectable, &vEdge, &vFace, &vIntData));
    EXPECT_EQ(0, bConnectable);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CreateGeodesicCurveOnShellRough(vOther[0], uvA.data(), vOther[0], uvB.data(), 100.0, nullptr,
                                                     &vEdge, &vFace, &vIntData));
    EXPECT_TRUE(zLog.Has("st_CreateGeodesicCurveOnShellRough", "pbConnectable != 0"));
}

// A UV line leaving the face is no link; one that only ends on the
// boundary is.
TEST_F(RoughPathTest, ConnectingCurveStaysInTheFace)
{
    struct Case {
        std::string strName;
        int iFace;
        P3 a, b;
        double dLimit;
        bool bConnected;
    };
    const std::vector<Case> vCase = {
        {"inside", 0, {1, 1, 0}, {9, 9, 0}, 100, true},
        {"onto the boundary", 0, {5, 5, 0}, {10, 5, 0}, 100, true},
        {"out through a side", 0, {5, 5, 0}, {15, 5, 0}, 100, false},
        {"across the half disc's diameter", 4, {0, 42, 0}, {0, 38, 0}, 100, false},
        {"longer than the limit", 0, {1, 1, 0}, {9, 9, 0}, 11, false},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.strName);
        const std::array<double, 2> uvA = Uv(c.a[0], c.a[1]), uvB = Uv(c.b[0], c.b[1]);
        bool bConnected = !c.bConnected;
        RoughCurvePtr pzCurve;
        double dLength = -1.0;
        ASSERT_EQ(0, st_CreateConnectingCurveOnFace(adTol, 0.01, m_vFaces[c.iFace], uvA.data(), uvB.data(), c.dLimit,
                                                    &bConnected, &pzCurve, &dLength));
        EXPECT_EQ(c.bConnected, bConnected);
        EXPECT_EQ(c.bConnected, pzCurve != nullptr);
        if (c.bConnected) {
            EXPECT_NEAR(tjtest::Distance(c.a, c.b), dLength, 1e-9);
        }
    }
}

// The graph around an edge linked from both points: the two edge nodes are
// neighbours at the length between their link positions, and from (E, i)
// the vertex beyond the other position is out of reach.
TEST_F(RoughPathTest, EdgeNodeNeighbours)
{
    AX_ELEMENT* pzEdge = m_vEdge[4];  // (10, 0) -> (20, 0)
    AX_ELEMENT *pzS = nullptr, *pzT = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzT));
    VertexNodeIndex mapVertex = {{pzS, 2}, {pzT, 3}};
    EdgeNodeIndex mapEdge = {{{pzEdge, 0}, 4}, {{pzEdge, 1}, 5}};
    RoughLinkTable zTable;
    zTable.amapEdgeLink[0][pzEdge].dLength = 1.5;
    zTable.amapEdgeLink[0][pzEdge].dParam = 0.3;
    zTable.amapEdgeLink[1][pzEdge].dLength = 2.5;
    zTable.amapEdgeLink[1][pzEdge].dParam = 0.7;
    struct Case {
        std::string strName;
        int iPoint;
        RoughNeighbors vExpected;
    };
    const std::vector<Case> vCase = {
        {"from point 0's node", 0, {{0, 1.5}, {5, 4.0}, {2, 3.0}}},
        {"from point 1's node", 1, {{1, 2.5}, {4, 4.0}, {3, 3.0}}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.strName);
        RoughNeighbors v;
        ASSERT_EQ(0, st_GetEdgeNeighborNode(adTol, pzEdge, c.iPoint, mapVertex, mapEdge, zTable, &v));
        ASSERT_EQ(c.vExpected.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(c.vExpected[i].first, v[i].first) << i;
            EXPECT_NEAR(c.vExpected[i].second, v[i].second, 1e-9) << i;
        }
    }
    // Vertex S sees the nearer link position on the edge, not T.
    RoughNeighbors v;
    ASSERT_EQ(0, st_GetVtxNeighborNode(adTol, pzS, mapVertex, mapEdge, zTable, &v));
    bool bToEdgeNode = false;
    for (const auto& z : v) {
        EXPECT_NE(3, z.first);
        if (z.first == 4) {
            bToEdgeNode = true;
            EXPECT_NEAR(3.0, z.second, 1e-9);
        }
    }
    EXPECT_TRUE(bToEdgeNode);
    // No own link: no neighbours.
    RoughLinkTable zEmpty;
    EXPECT_EQ(-1, st_GetEdgeNeighborNode(adTol, pzEdge, 0, mapVertex, mapEdge, zEmpty, &v));
}

// The piece of an edge between a vertex and a parameter; a closed edge
// takes the shorter way round.
TEST_F(RoughPathTest, TrimRangeBetweenVertexAndParameter)
{
    NewCylinderFace(2.0, 3.0);  // edge 0 the closed bottom circle at vertex 0
    AX_ELEMENT* pzCircle = m_vEdge[0];
    AX_ELEMENT* pzSeam = m_vEdge[1];
    AX_ELEMENT *pzV0 = nullptr, *pzV1 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzSeam, &pzV0, &pzV1));
    const double dCircle = 2.0 * M_PI * 2.0;
    struct Case {
        std::string strName;
        AX_ELEMENT* pzVertex;
        AX_ELEMENT* pzEdge;
        double t;
        int iRc, iSide;
        double a, b, dLength;
    };
    const std::vector<Case> vCase = {
        {"closed, near its start", pzV0, pzCircle, 0.25, 0, 1, 0.0, 0.25, dCircle * 0.25},
        {"closed, near its end", pzV0, pzCircle, 0.75, 0, 2, 0.75, 1.0, dCircle * 0.25},
        {"start of the seam", pzV0, pzSeam, 0.4, 0, 1, 0.0, 0.4, 1.2},
        {"end of the seam", pzV1, pzSeam, 0.4, 0, 2, 0.4, 1.0, 1.8},
        {"no end of the edge", pzV1, pzCircle, 0.4, -1, 0, 0, 0, 0},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.strName);
        int iSide = 0;
        double adRange[2] = {-1, -1}, dLength = -1;
        ASSERT_EQ(c.iRc, st_GetTrimRangeBetweenVtxAndEdge(adTol, c.pzVertex, c.pzEdge, c.t, &iSide, adRange, &dLength));
        if (c.iRc != 0)
            continue;
        EXPECT_EQ(c.iSide, iSide);
        EXPECT_NEAR(c.a, adRange[0], 1e-12);
        EXPECT_NEAR(c.b, adRange[1], 1e-12);
        // The measure is a polyline estimate: a few pass points per span.
        EXPECT_NEAR(c.dLength, dLength, 0.1 * c.dLength);
    }
}

// Two vertices joined by two edges: the step takes the shorter one, run
// from the predecessor's vertex.
TEST_F(RoughPathTest, StepBetweenVerticesTakesTheShorterEdge)
{
    AX_ELEMENT *pzLeft = nullptr, *pzRight = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(m_vEdge[13], &pzLeft, &pzRight));
    RoughNodes vNode(4);
    vNode[0].iKind = ROUGH_NODE_START;
    vNode[1].iKind = ROUGH_NODE_END;
    vNode[2] = {ROUGH_NODE_VERTEX, pzLeft, -1, -1, 1.0, true};
    vNode[3] = {ROUGH_NODE_VERTEX, pzRight, -1, 2, 11.0, true};
    RoughLinkTable zTable;
    for (int iA : {3, 2}) {
        const int iB = 5 - iA;
        SCOPED_TRACE(iA);
        std::vector<AX_ELEMENT*> vEdge, vFace;
        std::vector<EdgeIntersectionData> vIntData;
        ASSERT_EQ(0, st_FindEdgeBetweenNodes(vNode, iA, iB, zTable, &vEdge, &vFace, &vIntData));
        ASSERT_EQ(1u, vEdge.size());
        EXPECT_EQ(m_vFaces[4], vFace[0]);
        EXPECT_NEAR(10.0, Length(vEdge[0]), 1e-9);
        P3 pB{};
        ASSERT_EQ(0, ax_GetVertexGeometry(vNode[static_cast<size_t>(iB)].pzElement, pB.data()));
        EXPECT_NEAR(0.0, tjtest::Distance(pB, Start(vEdge[0])), 1e-9);
    }
    // Vertices without a common edge cannot be joined.
    AX_ELEMENT *pz0 = nullptr, *pz1 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(m_vEdge[0], &pz0, &pz1));
    vNode[2].pzElement = pz0;
    std::vector<AX_ELEMENT*> vEdge, vFace;
    std::vector<EdgeIntersectionData> vIntData;
    EXPECT_EQ(-1, st_FindEdgeBetweenNodes(vNode, 3, 2, zTable, &vEdge, &vFace, &vIntData));
    EXPECT_TRUE(vEdge.empty());
}

// Steps along part of an edge run from the predecessor's place on it to
// the current node's, whichever way round that is along the edge.
TEST_F(RoughPathTest, StepsAlongPartOfAnEdge)
{
    AX_ELEMENT* pzEdge = m_vEdge[4];  // (10, 0) -> (20, 0), face B first
    AX_ELEMENT *pzS = nullptr, *pzT = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzT));
    RoughNodes vNode(6);
    vNode[0].iKind = ROUGH_NODE_START;
    vNode[1].iKind = ROUGH_NODE_END;
    vNode[2] = {ROUGH_NODE_VERTEX, pzS, -1, -1, 1.0, true};
    vNode[3] = {ROUGH_NODE_VERTEX, pzT, -1, -1, 2.0, true};
    vNode[4] = {ROUGH_NODE_EDGE, pzEdge, 0, -1, 4.0, true};
    vNode[5] = {ROUGH_NODE_EDGE, pzEdge, 1, -1, 8.0, true};
    RoughLinkTable zTable;
    zTable.amapEdgeLink[0][pzEdge].dParam = 0.3;
    zTable.amapEdgeLink[1][pzEdge].dParam = 0.7;
    struct Case {
        std::string strName;
        int iA, iB;
        P3 zFrom, zTo;
    };
    const std::vector<Case> vCase = {
        {"vertex to edge node", 4, 2, {10, 0, 0}, {13, 0, 0}},
        {"edge node to vertex", 2, 4, {13, 0, 0}, {10, 0, 0}},
        {"edge node to the end vertex", 3, 5, {17, 0, 0}, {20, 0, 0}},
        {"between the two edge nodes", 5, 4, {13, 0, 0}, {17, 0, 0}},
        {"between them backwards", 4, 5, {17, 0, 0}, {13, 0, 0}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.strName);
        std::vector<AX_ELEMENT*> vEdge, vFace;
        std::vector<EdgeIntersectionData> vIntData;
        ASSERT_EQ(0, st_FindEdgeBetweenNodes(vNode, c.iA, c.iB, zTable, &vEdge, &vFace, &vIntData));
        ASSERT_EQ(1u, vEdge.size());
        EXPECT_EQ(m_vFaces[1], vFace[0]);
        EXPECT_TRUE(vIntData.empty());
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.zFrom[k], Start(vEdge[0])[k], 1e-9);
            EXPECT_NEAR(c.zTo[k], End(vEdge[0])[k], 1e-9);
        }
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(vEdge[0], &pz));
        EXPECT_NEAR(0.0, pz->knot[pz->mord - 1], 1e-12);
        EXPECT_NEAR(1.0, pz->knot[pz->ncpnt], 1e-12);
    }
    // A vertex that is no end of the edge cannot be joined along it.
    AX_ELEMENT *pz0 = nullptr, *pz1 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(m_vEdge[0], &pz0, &pz1));
    vNode[2].pzElement = pz0;
    std::vector<AX_ELEMENT*> vEdge, vFace;
    std::vector<EdgeIntersectionData> vIntData;
    EXPECT_EQ(-1, st_FindEdgeBetweenNodes(vNode, 4, 2, zTable, &vEdge, &vFace, &vIntData));
}

// Links of both points to one edge move to the middle of their positions
// when both new links are usable, and stay otherwise.
TEST_F(RoughPathTest, CommonEdgeLinksMeetInTheMiddle)
{
    AX_ELEMENT* const apzFace[2] = {m_vFaces[0], m_vFaces[1]};
    const std::array<double, 2> uv0 = Uv(5, 2), uv1 = Uv(15, 8);
    const double aadUv[2][2] = {{uv0[0], uv0[1]}, {uv1[0], uv1[1]}};
    const double aadPoint[2][3] = {{5, 2, 0}, {15, 8, 0}};
    struct Case {
        std::string strName;
        double dLimit;
        double t0, t1;
    };
    // Edge 1 runs (10, 0) -> (10, 10): the nearest points are at 0.2 and 0.8.
    const std::vector<Case> vCase = {
        {"moved", 100, 0.5, 0.5},
        {"new links too long", 5.5, 0.2, 0.8},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.strName);
        RoughNodes vNode(2);
        VertexNodeIndex mapVertex;
        EdgeNodeIndex mapEdge;
        ASSERT_EQ(0, st_CollectNearEdgeInFace(apzFace, &vNode, &mapEdge));
        RoughLinkTable zTable;
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(0, st_BuildFacePnt2NodeLink(adTol, 0.01, apzFace[i], aadPoint[i], aadUv[i], c.dLimit, mapVertex,
                                                  mapEdge, &zTable, i));
        ASSERT_NE(nullptr, RoughLinkTable::Find(zTable.amapEdgeLink[0], m_vEdge[1]));
        ASSERT_NE(nullptr, RoughLinkTable::Find(zTable.amapEdgeLink[1], m_vEdge[1]));
        ASSERT_EQ(0, st_RefineCommonEdgeLinkPosition(adTol, 0.01, apzFace, aadUv, c.dLimit, &zTable));
        const RoughLink* pz0 = RoughLinkTable::Find(zTable.amapEdgeLink[0], m_vEdge[1]);
        const RoughLink* pz1 = RoughLinkTable::Find(zTable.amapEdgeLink[1], m_vEdge[1]);
        ASSERT_TRUE(pz0 != nullptr && pz1 != nullptr);
        EXPECT_NEAR(c.t0, pz0->dParam, 1e-6);
        EXPECT_NEAR(c.t1, pz1->dParam, 1e-6);
        const double dExpected0 = tjtest::Distance({5, 2, 0}, {10, 10 * c.t0, 0});
        EXPECT_NEAR(dExpected0, pz0->dLength, 1e-6);
        // Edges of only one of the faces keep the one link they have.
        EXPECT_EQ(nullptr, RoughLinkTable::Find(zTable.amapEdgeLink[1], m_vEdge[0]));
        EXPECT_NE(nullptr, RoughLinkTable::Find(zTable.amapEdgeLink[0], m_vEdge[0]));
    }
}

} // namespace
