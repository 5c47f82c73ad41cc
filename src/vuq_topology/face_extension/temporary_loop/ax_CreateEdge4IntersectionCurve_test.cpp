#include "vuq_topology/face_extension/temporary_loop/ax_CreateEdge4IntersectionCurve.h"

#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"
#include "vuq_topology/face_extension/temporary_loop/ax_GetNewFreeEdges.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RecoverAmbiguousCase.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveEdge4IntersectionCurve.h"

#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using trypostest::Point;

class EdgeOfTryPosition : public trypostest::ChamferHoleFixture {
protected:
    static constexpr double kTol = 0.01;

    // The item's edge runs from its start vertex to its end vertex and its
    // curve from the start vertex's point to pEnd.
    void ExpectEdgeTo(const AX_INT_TRY_POS& z, const Point& pEnd)
    {
        ASSERT_NE(nullptr, z.pzEdge);
        ASSERT_NE(nullptr, z.pzEndVertex);
        AX_ELEMENT *pStart = nullptr, *pEndVertex = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(z.pzEdge, &pStart, &pEndVertex));
        EXPECT_EQ(z.pzStartVertex, pStart);
        EXPECT_EQ(z.pzEndVertex, pEndVertex);
        const std::array<Point, 2> a = EndsOf(z.pzEdge);
        EXPECT_LT(Distance(a[0], PointOf(z.pzStartVertex)), 1e-9);
        EXPECT_LT(Distance(a[1], pEnd), 1e-6) << a[1][0] << " " << a[1][1] << " " << a[1][2];
        EXPECT_LT(Distance(PointOf(z.pzEndVertex), pEnd), 1e-6);
    }
};

// The corner v5 between the front and the right face, with its curve
// straight up x = 2, y = 0 from z = 1 to z = 3 (z = 1 + 2t): where the
// meeting points with the neighbours' curves put the cut.
TEST_F(EdgeOfTryPosition, MeetingPointsChooseTheCut)
{
    struct Case {
        const char* acName;
        int fStart;
        double dStart;
        int iStartRank;
        int fEnd;
        double dEnd;
        int iEndRank;
        int bCut;
        double dStartGap;
        double dLimit;
        int iState;
        double zEnd; // NAN: no edge
    };
    const std::vector<Case> vCase = {
        {"start only", 1, 0.25, 2, 0, 0.5, 0, 0, 0, 1, 1, 1.5},
        {"end only", 0, 0.25, 0, 1, 0.5, 2, 0, 0, 1, 2, 2.0},
        {"neither: nothing to cut", 0, 0.25, 0, 0, 0.5, 0, 0, 0, 1, 0, NAN},
        {"start rank 0, end ranked", 1, 0.25, 0, 1, 0.5, 2, 0, 0, 1, 1, 1.5},
        {"both rank 0: the nearer", 1, 0.75, 0, 1, 0.5, 0, 0, 0, 1, 2, 2.0},
        {"end rank 0", 1, 0.25, 2, 1, 0.5, 0, 0, 0, 1, 2, 2.0},
        {"lower start rank", 1, 0.25, 1, 1, 0.5, 2, 0, 0, 1, 1, 1.5},
        {"lower end rank", 1, 0.25, 3, 1, 0.5, 1, 0, 0, 1, 2, 2.0},
        {"equal ranks: the nearer", 1, 0.25, 1, 1, 0.5, 1, 0, 0, 1, 1, 1.5},
        {"the whole curve", 0, 0, 0, 1, 1.0, 1, 0, 0, 1, 2, 3.0},
        {"cut flag, gap too wide", 1, 0.25, 1, 0, 0, 0, 1, 0.5, 1, 1, NAN},
        {"cut flag, gap within tolerance", 1, 0.25, 1, 0, 0, 0, 1, 0.001, 1, 1, 1.5},
        {"beyond the limit, cut flag", 0, 0, 0, 1, 0.5, 1, 1, 0, 0.3, 2, NAN},
        {"beyond the limit, clamped", 0, 0, 0, 1, 0.5, 1, 0, 0, 0.3, 2, 1.6},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        AX_INT_TRY_POS& z = m_vItem[1];
        NW_CURVE* pzCurve = z.pzIntCurve != nullptr ? z.pzIntCurve : Line({2, 0, 1}, {2, 0, 3});
        z = Item(1);
        z.pzIntCurve = pzCurve;
        z.fStartKnown = c.fStart, z.dStartParam = c.dStart, z.iStartRank = c.iStartRank;
        z.dStartGap = c.dStartGap;
        z.fEndKnown = c.fEnd, z.dEndParam = c.dEnd, z.iEndRank = c.iEndRank;
        z.dParamLimit = c.dLimit;
        ASSERT_EQ(0, ax_CreateEdge4IntersectionCurve(m_adTole, kTol, c.bCut, &z, 1));
        EXPECT_EQ(c.iState, z.iCutState);
        if (std::isnan(c.zEnd)) {
            EXPECT_EQ(nullptr, z.pzEdge);
            EXPECT_EQ(nullptr, z.pzEndVertex);
            continue;
        }
        ExpectEdgeTo(z, {2, 0, c.zEnd});
        EXPECT_EQ(nullptr, z.pzTrimEdge);
        // Taking the edge back takes its new end vertex and keeps the corner.
        int32_t iEnd = 0;
        ASSERT_EQ(0, ax_getidx(z.pzEndVertex, &iEnd));
        ASSERT_EQ(0, ax_RemoveEdge4IntersectionCurve(&z));
        EXPECT_EQ(nullptr, z.pzEdge);
        EXPECT_EQ(nullptr, z.pzEndVertex);
        EXPECT_EQ(Corner(1), z.pzStartVertex);
        AX_ELEMENT* pFound = nullptr;
        EXPECT_NE(0, ax_ckvxid(iEnd, &pFound));
        erClear();
    }
}

// Where the cut piece leaves the faces of its corner it is cut again at
// the first edge it crosses.
TEST_F(EdgeOfTryPosition, PieceIsCutAtTheFirstFaceEdgeItCrosses)
{
    struct Case {
        const char* acName;
        Point pFar;     // the curve runs from v5 (2, 0, 1) to here
        int iTrimEdge;  // -1 none
        int iCutSide;   // the side preset is 0
        Point pEnd;
    };
    const std::vector<Case> vCase = {
        {"across the right face to e6", {2, 3, 1}, 6, AX_TRY_CUT_SIDE_SECOND, {2, 2, 1}},
        {"across the front face to e4", {-1, 0, 0.25}, 4, AX_TRY_CUT_SIDE_FIRST, {0, 0, 0.5}},
        {"ending just past e6: the end moves", {2, 2.005, 1}, 6, 0, {2, 2, 1}},
        {"along e13, which starts at v5, to e11", {2, 1.5, 2.5}, 11, AX_TRY_CUT_SIDE_SECOND, {2, 1, 2}},
        {"inside both faces", {2, 0, 2}, -1, 0, {2, 0, 2}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        AX_INT_TRY_POS& z = m_vItem[1];
        if (z.pzIntCurve != nullptr)
            nwFreNbs(&z.pzIntCurve);
        z = Item(1);
        z.pzIntCurve = Line({2, 0, 1}, c.pFar);
        z.fEndKnown = 1, z.dEndParam = 1.0, z.iEndRank = 1;
        z.dParamLimit = 1.0;
        ASSERT_EQ(0, ax_CreateEdge4IntersectionCurve(m_adTole, kTol, 0, &z, 1));
        EXPECT_EQ(c.iTrimEdge < 0 ? nullptr : e[static_cast<size_t>(c.iTrimEdge)], z.pzTrimEdge);
        EXPECT_EQ(c.iCutSide, z.iCutSide);
        ExpectEdgeTo(z, c.pEnd);
    }
}

// Equal ranks and a short first piece: deferred, the item waits; cut later
// where its curve meets the edge the next corner made.
TEST_F(EdgeOfTryPosition, AmbiguousItemIsRecoveredFromTheNeighboursEdge)
{
    // The next corner, v6, runs along y = 1 .. -1 at x = 2, z = 2 and is cut
    // where it meets C1.
    AX_INT_TRY_POS& zNext = m_vItem[2];
    zNext.pzIntCurve = Line({2, 1, 2}, {2, -1, 2});
    zNext.fEndKnown = 1, zNext.dEndParam = 0.5, zNext.iEndRank = 2;
    zNext.dParamLimit = 1.0;
    ASSERT_EQ(0, ax_CreateEdge4IntersectionCurve(m_adTole, kTol, 0, &zNext, 1));
    ExpectEdgeTo(zNext, {2, 0, 2});

    // v5 up to z = 3, with a start next to its corner and a wrong end.
    AX_INT_TRY_POS& z = m_vItem[1];
    z.pzIntCurve = Line({2, 0, 1}, {2, 0, 3});
    z.fStartKnown = 1, z.dStartParam = 0.002, z.iStartRank = 1;
    z.fEndKnown = 1, z.dEndParam = 0.9, z.iEndRank = 1;
    z.dParamLimit = 1.0;
    ASSERT_EQ(0, ax_CreateEdge4IntersectionCurve(m_adTole, kTol, 0, &z, 1));
    EXPECT_EQ(AX_TRY_CUT_AMBIGUOUS, z.iCutState);
    EXPECT_EQ(nullptr, z.pzEdge);

    // The previous corner has no edge and changes nothing.
    ASSERT_EQ(0, ax_RecoverAmbiguousCase(m_adTole, kTol, &m_vItem[0], &z, &zNext));
    EXPECT_EQ(1u, z.fEndKnown);
    EXPECT_NEAR(0.5, z.dEndParam, 1e-6);
    EXPECT_EQ(1, z.iEndRank);
    EXPECT_NEAR(0.002, z.dStartParam, 1e-12);
    EXPECT_EQ(AX_TRY_CUT_AT_END, z.iCutState);
    ExpectEdgeTo(z, {2, 0, 2});
    // Both edges end in C1, each at a vertex of its own: the connection of
    // trimming vertices merges them later.
    EXPECT_LT(Distance(PointOf(z.pzEndVertex), PointOf(zNext.pzEndVertex)), 1e-6);

    EXPECT_EQ(1, ax_RecoverAmbiguousCase(m_adTole, kTol, nullptr, nullptr, nullptr));
    erClear();
}

TEST_F(EdgeOfTryPosition, ItemWithoutCurveOrEdge)
{
    AX_INT_TRY_POS& z = m_vItem[0];
    z.fEndKnown = 1, z.dEndParam = 0.5;
    ASSERT_EQ(0, ax_CreateEdge4IntersectionCurve(m_adTole, kTol, 0, &z, 1));
    EXPECT_EQ(nullptr, z.pzEdge);
    EXPECT_EQ(0, ax_RemoveEdge4IntersectionCurve(&z));
    EXPECT_EQ(Corner(0), z.pzStartVertex);
    EXPECT_EQ(1, ax_CreateEdge4IntersectionCurve(m_adTole, kTol, 0, nullptr, 1));
    EXPECT_EQ(1, ax_RemoveEdge4IntersectionCurve(nullptr));
    erClear();
}

// An end vertex the caller gave is kept by the edge and survives its
// removal when another edge uses it.
TEST_F(EdgeOfTryPosition, GivenEndVertexIsUsedAndKept)
{
    AX_INT_TRY_POS& z = m_vItem[2];
    z.pzIntCurve = Line({2, 1, 2}, {2, 0, 2});
    z.pzEndVertex = Corner(1); // v5, a vertex of the body
    z.fEndKnown = 1, z.dEndParam = 1.0, z.dParamLimit = 1.0;
    ASSERT_EQ(0, ax_CreateEdge4IntersectionCurve(m_adTole, kTol, 0, &z, 1));
    ASSERT_NE(nullptr, z.pzEdge);
    EXPECT_EQ(Corner(1), z.pzEndVertex);
    ASSERT_EQ(0, ax_RemoveEdge4IntersectionCurve(&z));
    EXPECT_EQ(nullptr, z.pzEdge);
    EXPECT_EQ(Corner(2), z.pzStartVertex);
    EXPECT_EQ(Corner(1), z.pzEndVertex);
}

TEST_F(EdgeOfTryPosition, NewFreeEdgesAreListedOnce)
{
    std::vector<AX_TRIMMING_INFO> vInfo(2, AX_TRIMMING_INFO{});
    AX_TRIMMING_INFO zSecond{};
    zSecond.pzConnectEdge = e[0];
    vInfo[0].pzConnectEdge = e[1];
    vInfo[0].pzEndIntEdgeNotUsed = e[2];
    vInfo[0].pzStartIntEdgeNotUsed = e[3];
    vInfo[0].pzStartIntEdgeUsed = e[10]; // kept in a loop: not free
    vInfo[0].bHasNext = 1;
    vInfo[0].pzNext = &zSecond;
    vInfo[1].pzConnectEdge = e[4];
    vInfo[1].pzStartIntEdgeNotUsed = e[2]; // shared with the first record
    std::vector<AX_INT_TRY_POS> vItem(2, AX_INT_TRY_POS{});
    vItem[0].pzTrimEdge = e[5];
    vItem[0].pzEdge = e[6];
    vItem[1].pzTrimEdge = e[1];
    vItem[1].pzEdge = e[7];
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetNewFreeEdges(2, vInfo.data(), vItem.data(), &n, &ap));
    ASSERT_NE(nullptr, ap);
    const std::vector<AX_ELEMENT*> vGot(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{e[1], e[0], e[2], e[3], e[5], e[6], e[4], e[7]}), vGot);

    ASSERT_EQ(0, ax_GetNewFreeEdges(0, nullptr, nullptr, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);
    EXPECT_EQ(1, ax_GetNewFreeEdges(2, vInfo.data(), vItem.data(), nullptr, &ap));
    erClear();
}

} // namespace
