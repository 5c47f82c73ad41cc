// Trimming of a traced curve at the fillet's side edges on the filleted
// box: the sharp-edge line y = z = 1 traced from the start of the rounded
// edge is cut where both side edges end (x = 2), and the start flags and
// end vertices say where the next curve begins.
#include "vuq_simplify/fillet_intersection/st_StoreTrimmingInfo.h"

#include "vuq_simplify/fillet_intersection/FilletSideUvcTestSupport.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

namespace trimtest {

using filletside::TOL;

class TrimTest : public filletside::FilletSideFixture {
protected:
    // The record of a traced line on y = z = 1 from x0 to x1.
    static SP_INTERSECTION_GEOMETRY Traced(double x0, double x1)
    {
        const double ad[8] = {x0, 1, 1, 1, x1, 1, 1, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        SP_INTERSECTION_GEOMETRY z = {};
        EXPECT_EQ(0, nwStNURB(2, 2, ad, adKnot, &z.pzTracedCurve));
        return z;
    }
    // The last vertex in loop order of side 0's uv curve and the first of
    // side 1's: both at x = 2.
    void WalkEnds(AX_ELEMENT** ppEnd0, AX_ELEMENT** ppEnd1, AX_ELEMENT** ppStart0, AX_ELEMENT** ppStart1)
    {
        int iDir = 0;
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(m_pUvc0, &iDir, nullptr, ppStart0, ppEnd0, nullptr, nullptr));
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(m_pUvc1, &iDir, nullptr, ppEnd1, ppStart1, nullptr, nullptr));
    }
};

// Both sides end at x = 2. With the curve running on, it is cut there and
// both sides end; with the curve ending there, both sides end on their
// edges; a curve that begins at x = 2 becomes a degenerate start line.
TEST_F(TrimTest, BothSidesEndWhereTheRoundedEdgeEnds)
{
    Build();
    AX_ELEMENT *pEnd0 = nullptr, *pEnd1 = nullptr, *pStart0 = nullptr, *pStart1 = nullptr;
    WalkEnds(&pEnd0, &pEnd1, &pStart0, &pStart1);
    const struct {
        const char* acName;
        double x0, x1;
        double dEndX;
        int bDegenerate;
    } aCase[] = {{"running on", 0, 2.5, 2, 0}, {"ending there", 0, 2, 2, 0}, {"beginning there", 2, 3, 2, 1}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        SP_INTERSECTION_GEOMETRY z = Traced(c.x0, c.x1);
        int bStart0 = 1, bStart1 = 1;
        ASSERT_EQ(0, st_StoreTrimmingInfo(TOL, 1e-3, &bStart0, m_pUvc0, &bStart1, m_pUvc1, 1, 0, &z));
        EXPECT_EQ(1, bStart0);
        EXPECT_EQ(1, bStart1);
        ASSERT_NE(nullptr, z.pzTrimmedCurve);
        double a[3], b[3];
        ASSERT_EQ(0, gm_GetNbcTerminals(TOL, z.pzTrimmedCurve, 0, a, b, nullptr, nullptr));
        EXPECT_NEAR(c.dEndX, b[0], 1e-6);
        EXPECT_NEAR(c.x0, a[0], 1e-6);
        EXPECT_EQ(c.bDegenerate, z.bDegenerateStart);
        EXPECT_EQ(pStart0, z.azSide[0].pzStartVertex);
        EXPECT_EQ(pStart1, z.azSide[1].pzStartVertex);
        EXPECT_EQ(pEnd0, z.azSide[0].pzEndVertex);
        EXPECT_EQ(pEnd1, z.azSide[1].pzEndVertex);
        EXPECT_NE(nullptr, z.azSide[0].pzNeighborUvc);
        EXPECT_NE(nullptr, z.azSide[1].pzNeighborUvc);
        sp_DestroyIntersectionGeometry(&z);
    }
    erClear();
}

// A trace that passes the side ends by less than the point tolerance, or
// begins that close before them, cannot be broken there: the break snaps to
// the curve's end. The length check at calculation tolerance 2, here finer
// than the point tolerance, does not see it; the whole curve (or a
// degenerate start) is the trimmed curve and both sides end.
TEST_F(TrimTest, PieceUnderThePointToleranceIsNoBreak)
{
    Build();
    AX_ELEMENT *pEnd0 = nullptr, *pEnd1 = nullptr, *pStart0 = nullptr, *pStart1 = nullptr;
    WalkEnds(&pEnd0, &pEnd1, &pStart0, &pStart1);
    const double adFine[3] = {TOL[0], TOL[1], 1e-7};
    const struct {
        const char* acName;
        double x0, x1;
        int bDegenerate;
    } aCase[] = {{"tail under the point tolerance", 0, 2 + 5e-7, 0},
                 {"head under the point tolerance", 2 - 5e-7, 3, 1}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        SP_INTERSECTION_GEOMETRY z = Traced(c.x0, c.x1);
        int bStart0 = 1, bStart1 = 1;
        ASSERT_EQ(0, st_StoreTrimmingInfo(adFine, 1e-3, &bStart0, m_pUvc0, &bStart1, m_pUvc1, 1, 0, &z));
        ASSERT_NE(nullptr, z.pzTrimmedCurve);
        double a[3], b[3];
        ASSERT_EQ(0, gm_GetNbcTerminals(TOL, z.pzTrimmedCurve, 0, a, b, nullptr, nullptr));
        EXPECT_NEAR(c.x0, a[0], 1e-9);
        EXPECT_NEAR(c.bDegenerate ? c.x0 : c.x1, b[0], 1e-9);
        EXPECT_EQ(c.bDegenerate, z.bDegenerateStart);
        EXPECT_EQ(1, bStart0);
        EXPECT_EQ(1, bStart1);
        EXPECT_EQ(pEnd0, z.azSide[0].pzEndVertex);
        EXPECT_EQ(pEnd1, z.azSide[1].pzEndVertex);
        sp_DestroyIntersectionGeometry(&z);
    }
    erClear();
}

// A side that does not begin the curve gets no start vertex.
TEST_F(TrimTest, SideNotBeginningTheCurveHasNoStartVertex)
{
    Build();
    SP_INTERSECTION_GEOMETRY z = Traced(0, 2.5);
    int bStart0 = 0, bStart1 = 1;
    ASSERT_EQ(0, st_StoreTrimmingInfo(TOL, 1e-3, &bStart0, m_pUvc0, &bStart1, m_pUvc1, 1, 0, &z));
    EXPECT_EQ(nullptr, z.azSide[0].pzStartVertex);
    EXPECT_NE(nullptr, z.azSide[1].pzStartVertex);
    sp_DestroyIntersectionGeometry(&z);
    erClear();
}

// A nearest point beyond 90 percent of the traced range is never
// re-checked; one early on a long side is.
TEST_F(TrimTest, RecheckOnlyEarlyOnTheTrace)
{
    Build();
    SP_INTERSECTION_GEOMETRY z = Traced(0, 10);
    NW_CURVE* pSide = nullptr;
    ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(m_pUvc0, &pSide));
    const struct {
        double t;
        int bRecheck;
    } aCase[] = {{0.95, 0}, {0.05, 1}};
    for (const auto& c : aCase) {
        int b = -1;
        ASSERT_EQ(0, st_DecideToRecheckNearestPoint(TOL, 1e-3, z.pzTracedCurve, pSide, c.t, &b));
        // The side (length 2) is shorter than the trace (length 10) and open:
        // no re-check at all.
        EXPECT_EQ(0, b) << c.t;
    }
    sp_DestroyIntersectionGeometry(&z);
    SP_INTERSECTION_GEOMETRY zShort = Traced(0, 1.5);
    for (const auto& c : aCase) {
        int b = -1;
        ASSERT_EQ(0, st_DecideToRecheckNearestPoint(TOL, 1e-3, zShort.pzTracedCurve, pSide, c.t, &b));
        EXPECT_EQ(c.bRecheck, b) << c.t;
    }
    sp_DestroyIntersectionGeometry(&zShort);
    erClear();
}

TEST_F(TrimTest, MissingFlagOrCurveIsRefused)
{
    Build();
    SP_INTERSECTION_GEOMETRY z = {};
    int b = 1;
    EXPECT_EQ(1, st_StoreTrimmingInfo(TOL, 1e-3, &b, m_pUvc0, &b, m_pUvc1, 1, 0, &z));
    z = Traced(0, 2.5);
    EXPECT_EQ(1, st_StoreTrimmingInfo(TOL, 1e-3, nullptr, m_pUvc0, &b, m_pUvc1, 1, 0, &z));
    EXPECT_EQ(nullptr, z.pzTrimmedCurve);
    sp_DestroyIntersectionGeometry(&z);
    erClear();
}

}  // namespace trimtest
