// Joining edge groups on the extended surface: coincident ends merge, a
// gap gets one connecting edge on the surface (splitting the receiving
// edge where the nearest point is inside it), groups that only touch the
// seam of a cylinder are joined across it, and existing edges are reused.
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceEdgeGroup.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ConnectGroupsTest : public fetest::ExtendingFaceTrimFixture {
protected:
    int EdgeCount(AX_ELEMENT* pzVertex)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetVertexAllEdge(pzVertex, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    // Joins the groups once; the list holds both positions before.
    int Join(NF_SURFACE* pzSurface, AX_ELEMENT* pzG0, AX_ELEMENT* pzG1, AX_ELEMENT* pzOut,
             std::vector<int32_t>* pviList)
    {
        AX_ELEMENT* const apzGroup[2] = {pzG0, pzG1};
        *pviList = {0, 1};
        return vuq::st_InsertOneEdgeToConnectSeq(m_adTol, pzSurface, apzGroup, pviList, pzOut);
    }
};

TEST_F(ConnectGroupsTest, EndsWithinToleranceMergeWithoutANewEdge)
{
    AX_ELEMENT* a = Vertex({0, 0, 0});
    AX_ELEMENT* b = Vertex({1, 0, 0});
    AX_ELEMENT* c = Vertex({1.005, 0, 0});
    AX_ELEMENT* d = Vertex({2, 0, 0});
    AX_ELEMENT* pzAB = Edge(a, b);
    AX_ELEMENT* pzCD = Edge(c, d);
    AX_ELEMENT* pzG0 = Group({pzAB});
    AX_ELEMENT* pzG1 = Group({pzCD});
    AX_ELEMENT* pzOut = Group({});
    std::vector<int32_t> viList;
    ASSERT_EQ(0, Join(m_pzPlane.get(), pzG0, pzG1, pzOut, &viList));
    // Group 1 moved into group 0; its end vertex c survives, b is gone.
    EXPECT_EQ(viList, (std::vector<int32_t>{0}));
    EXPECT_EQ(GroupEdges(pzG0), (std::vector<AX_ELEMENT*>{pzAB, pzCD}));
    EXPECT_TRUE(GroupEdges(pzG1).empty());
    EXPECT_TRUE(GroupEdges(pzOut).empty());
    EXPECT_EQ(Ends(pzAB).second, Ends(pzCD).first);
    EXPECT_EQ(Ends(pzAB).second, c);
}

TEST_F(ConnectGroupsTest, GapGetsAConnectingEdgeOnTheSurface)
{
    const struct {
        const char* acName;
        axtest::BrepPoint3 aStart, aEnd, bStart, bEnd;
        axtest::BrepPoint3 joinFrom, joinTo; // the new edge's ends
        int nReceiving;                       // edges of the receiving group afterwards
    } aCase[] = {
        // The tie between the two directions keeps the first pair: the
        // second group moves.
        {"end to end", {0, 0, 0}, {1, 0, 0}, {1.5, 0, 0}, {2, 0, 0}, {1.5, 0, 0}, {1, 0, 0}, 3},
        // The nearest point is inside the receiving edge, which is split.
        {"end to inside", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 3, 0}, {1, 1, 0}, {1, 0, 0}, 4},
    };
    for (const auto& tc : aCase) {
        AX_ELEMENT* pzG0 = Group({Edge(Vertex(tc.aStart), Vertex(tc.aEnd))});
        AX_ELEMENT* pzG1 = Group({Edge(Vertex(tc.bStart), Vertex(tc.bEnd))});
        AX_ELEMENT* pzOut = Group({});
        std::vector<int32_t> viList;
        ASSERT_EQ(0, Join(m_pzPlane.get(), pzG0, pzG1, pzOut, &viList)) << tc.acName;
        EXPECT_EQ(viList, (std::vector<int32_t>{0})) << tc.acName;
        EXPECT_TRUE(GroupEdges(pzG1).empty()) << tc.acName;
        const std::vector<AX_ELEMENT*> vpzNew = GroupEdges(pzOut);
        ASSERT_EQ(vpzNew.size(), 1u) << tc.acName;
        const std::vector<AX_ELEMENT*> vpzAll = GroupEdges(pzG0);
        EXPECT_EQ(static_cast<int>(vpzAll.size()), tc.nReceiving) << tc.acName;
        EXPECT_NE(std::find(vpzAll.begin(), vpzAll.end(), vpzNew[0]), vpzAll.end()) << tc.acName;
        const auto zEnds = Ends(vpzNew[0]);
        EXPECT_NEAR(Dist(PointOf(zEnds.first), tc.joinFrom), 0.0, 1e-9) << tc.acName;
        EXPECT_NEAR(Dist(PointOf(zEnds.second), tc.joinTo), 0.0, 1e-6) << tc.acName;
        // The vertex it reaches carries the receiving edges and the new one.
        EXPECT_EQ(EdgeCount(zEnds.second), tc.nReceiving == 4 ? 3 : 2) << tc.acName;
    }
}

TEST_F(ConnectGroupsTest, GroupsTouchingOnlyTheSeamAreJoinedAcrossIt)
{
    // Two circles of the cylinder, each closed on its seam vertex: every
    // terminal lies on the seam, so only the seam route can join them.
    AX_ELEMENT* v0 = Vertex(OnCylinder(0, 0));
    AX_ELEMENT* v1 = Vertex(OnCylinder(0, 1));
    AX_ELEMENT* pzG0 = Group({Edge(v0, v0, CylinderArc(0, 2 * M_PI, 0))});
    AX_ELEMENT* pzG1 = Group({Edge(v1, v1, CylinderArc(0, 2 * M_PI, 1))});
    AX_ELEMENT* pzOut = Group({});
    std::vector<int32_t> viList;
    ASSERT_EQ(0, Join(m_pzCylinder.get(), pzG0, pzG1, pzOut, &viList));
    // The first group's seam vertex runs to the second's; the first moves.
    EXPECT_EQ(viList, (std::vector<int32_t>{1}));
    const std::vector<AX_ELEMENT*> vpzNew = GroupEdges(pzOut);
    ASSERT_EQ(vpzNew.size(), 1u);
    EXPECT_EQ(Ends(vpzNew[0]), std::make_pair(v0, v1));
    EXPECT_EQ(GroupEdges(pzG1).size(), 3u);
    // The connecting curve lies on the cylinder.
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(vpzNew[0], &pzCurve));
    double adMid[3];
    ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, 0.5, pzCurve, adMid, nullptr, nullptr));
    EXPECT_NEAR(std::hypot(adMid[0], adMid[1]), kR, 1e-3);
}

TEST_F(ConnectGroupsTest, AConnectingCurveAlongTheMovingGroupReusesItsEdge)
{
    // The pieces meet on the seam; the way from the free end of the second
    // back to the first runs along the second piece itself.
    AX_ELEMENT* pzSeam = Vertex(OnCylinder(0, 0.5));
    AX_ELEMENT* pzLow = Vertex(OnCylinder(-M_PI / 2, 0.5));
    AX_ELEMENT* pzHigh = Vertex(OnCylinder(M_PI / 2, 0.5));
    AX_ELEMENT* pzBefore = Edge(pzLow, pzSeam, CylinderArc(-M_PI / 2, 0, 0.5));
    AX_ELEMENT* pzAfter = Edge(pzSeam, pzHigh, CylinderArc(0, M_PI / 2, 0.5));
    AX_ELEMENT* pzG0 = Group({pzBefore});
    AX_ELEMENT* pzG1 = Group({pzAfter});
    AX_ELEMENT* pzOut = Group({});
    std::vector<int32_t> viList;
    ASSERT_EQ(0, Join(m_pzCylinder.get(), pzG0, pzG1, pzOut, &viList));
    EXPECT_EQ(viList.size(), 1u);
    const std::vector<AX_ELEMENT*> vpzAll = GroupEdges(viList[0] == 0 ? pzG0 : pzG1);
    EXPECT_EQ(vpzAll, (std::vector<AX_ELEMENT*>{pzBefore, pzAfter}));
    EXPECT_TRUE(GroupEdges(viList[0] == 0 ? pzG1 : pzG0).empty());
}

TEST_F(ConnectGroupsTest, NoCandidateFailsOnTheAssertion)
{
    AX_ELEMENT* pzG0 = Group({Edge(Vertex({0, 0, 0}), Vertex({1, 0, 0}))});
    AX_ELEMENT* const apzGroup[1] = {pzG0};
    std::vector<int32_t> viList{0};
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, vuq::st_InsertOneEdgeToConnectSeq(m_adTol, m_pzPlane.get(), apzGroup, &viList, Group({})));
    EXPECT_TRUE(QrvErrorLogScope::Raised("iErase >= 0"));
    EXPECT_EQ(viList, (std::vector<int32_t>{0}));
}

TEST_F(ConnectGroupsTest, BreakingNearAnEndTakesTheNearerVertex)
{
    // Model tolerance 0 is 0.01: pieces shorter than that are refused.
    const struct {
        const char* acName;
        double dLength, t;
        bool bBroken;
        bool bStart; // the vertex taken is the start vertex
    } aCase[] = {
        {"inside", 1.0, 0.5, true, false},
        {"near the start", 1.0, 0.004, false, true},
        {"near the end", 1.0, 0.996, false, false},
        {"exact middle of a short edge", 0.015, 0.5, false, false},
    };
    for (const auto& tc : aCase) {
        AX_ELEMENT* pzS = Vertex({0, 0, 0});
        AX_ELEMENT* pzE = Vertex({tc.dLength, 0, 0});
        AX_ELEMENT* pzEdge = Edge(pzS, pzE);
        AX_ELEMENT* pzHeld = pzEdge;
        AX_ELEMENT *pzVertex = nullptr, *pzFirst = nullptr, *pzSecond = nullptr;
        bool bBroken = !tc.bBroken;
        ASSERT_EQ(0, vuq::st_BreakEdge(0.01, &pzHeld, tc.t, &pzVertex, &bBroken, &pzFirst, &pzSecond)) << tc.acName;
        EXPECT_EQ(bBroken, tc.bBroken) << tc.acName;
        if (tc.bBroken) {
            EXPECT_EQ(pzHeld, nullptr) << tc.acName;
            EXPECT_NEAR(Dist(PointOf(pzVertex), {tc.t * tc.dLength, 0, 0}), 0.0, 1e-9) << tc.acName;
            EXPECT_EQ(Ends(pzFirst), std::make_pair(pzS, pzVertex)) << tc.acName;
            EXPECT_EQ(Ends(pzSecond), std::make_pair(pzVertex, pzE)) << tc.acName;
        } else {
            EXPECT_EQ(pzHeld, pzEdge) << tc.acName;
            EXPECT_EQ(pzVertex, tc.bStart ? pzS : pzE) << tc.acName;
            EXPECT_EQ(tc.bStart ? pzSecond : pzFirst, pzEdge) << tc.acName;
            EXPECT_EQ(tc.bStart ? pzFirst : pzSecond, nullptr) << tc.acName;
        }
        if (bBroken)
            RenewBuilder();  // the broken edge is gone
    }
}

TEST_F(ConnectGroupsTest, ACoincidentEdgeBetweenTheVerticesIsReused)
{
    AX_ELEMENT* a = Vertex({0, 0, 0});
    AX_ELEMENT* b = Vertex({1, 1, 0});
    AX_ELEMENT* pzOld = Edge(a, b);
    geotest::CurvePtr pzSame = geotest::Line({0, 0, 0}, {1, 1, 0});
    geotest::CurvePtr pzOther = geotest::Arc({0.5, 0.5, 0}, std::sqrt(0.5), -3 * M_PI / 4, M_PI / 4, 2);
    AX_ELEMENT* pzEdge = nullptr;
    ASSERT_EQ(0, vuq::st_CreateEdgeFromCurveOnSurf(m_adTol, a, b, pzSame.get(), nullptr, &pzEdge));
    EXPECT_EQ(pzEdge, pzOld);
    ASSERT_EQ(0, vuq::st_CreateEdgeFromCurveOnSurf(m_adTol, a, b, pzOther.get(), nullptr, &pzEdge));
    EXPECT_NE(pzEdge, pzOld);
    EXPECT_EQ(Ends(pzEdge), std::make_pair(a, b));
    // An open end stays open.
    ASSERT_EQ(0, vuq::st_CreateEdgeFromCurveOnSurf(m_adTol, a, nullptr, pzSame.get(), nullptr, &pzEdge));
    EXPECT_EQ(Ends(pzEdge).first, a);
    EXPECT_EQ(Ends(pzEdge).second, nullptr);
}

} // namespace
