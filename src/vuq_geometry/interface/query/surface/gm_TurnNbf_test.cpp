// Turning surfaces and their parameter curves: the geometry stays, the net,
// knots and per-direction flags follow; twice gives the input back.
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"

#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_Turn2DNbc.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The three values stand in the order the geometry code reads its tolerance arrays: point
// coincidence, underflow, fitting.
const ZB_TOL kTol{1e-6, 1e-12, 1e-4};

// A quadratic patch over u knots (0, 0, 0, 1, 3, 3, 3) and v knots (0, 0,
// 0, 2, 2, 2): 4 by 3 control points of a bumpy graph z = f(x, y).
NF_SURFACE* MakeSurface()
{
    // A knot vector holds the control point count plus the order: 4 + 3 = 7 values along u and 3 +
    // 3 = 6 along v. The inner u knot sits off centre at 1, since a knot at 1.5 would look the
    // same after a reversal.
    const double adU[7] = {0, 0, 0, 1, 3, 3, 3};
    const double adV[6] = {0, 0, 0, 2, 2, 2};
    std::vector<double> vCpnt;
    // The index i follows u and j follows v, so v runs fastest in the flat x, y, z, w array. The
    // modulo gives z rows such as 0, 3, 1 and 2, 0, 3, whose lack of symmetry would expose a wrong
    // point order.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            vCpnt.push_back(i);
            vCpnt.push_back(j);
            vCpnt.push_back((i * 7 + j * 3) % 5);
            vCpnt.push_back(1.0);
        }
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, 4, 3, vCpnt.data(), adU, adV, &pz));
    // The flags are set by hand and need not describe this patch. Their unequal values show where
    // a turn puts them: pole code 1 means the start side, 3 both sides.
    pz->upolflg = 1;
    pz->vpolflg = 3;
    pz->uclsflg = 0;
    pz->vclsflg = 1;
    pz->rotprm = 0;
    return pz;
}

void ExpectSamePoint(const NF_SURFACE* pzA, double ua, double va, const NF_SURFACE* pzB, double ub, double vb)
{
    // A failed ASSERT leaves this helper only, so the calling test goes on with its next sample.
    double a[3], b[3];
    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, ua, va, pzA, a, nullptr, nullptr));
    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, ub, vb, pzB, b, nullptr, nullptr));
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-12);
}

TEST(GmTurnNbfTest, ReversingUReflectsTheKnotsAndKeepsTheGeometry)
{
    NF_SURFACE* pz = MakeSurface();
    NF_SURFACE* pzTurned = nullptr;
    ASSERT_EQ(0, gm_TurnNbf(GM_TURN_REVERSE_U, pz, &pzTurned));
    // With u' = 3 - u the inner knot moves from 1 to 2, and the two end groups trade places.
    const double adExpected[7] = {0, 0, 0, 2, 3, 3, 3};
    for (int k = 0; k < 7; ++k)
        EXPECT_DOUBLE_EQ(pzTurned->uknot[k], adExpected[k]);
    // A reversal swaps start and end, so pole code 1 (start side) becomes 2 (end side), while the
    // flags of v stay as they were.
    EXPECT_EQ(pzTurned->upolflg, 2);
    EXPECT_EQ(pzTurned->vpolflg, 3);
    EXPECT_EQ(pzTurned->vclsflg, 1);
    EXPECT_EQ(pzTurned->rotprm, 0);
    // The samples cover both ends and both u spans: 0.4 lies before the inner knot at 1 and 1.7
    // after it.
    for (double u : {0.0, 0.4, 1.7, 3.0})
        for (double v : {0.0, 1.1, 2.0})
            ExpectSamePoint(pz, u, v, pzTurned, 3.0 - u, v);
    NF_SURFACE* pzBack = nullptr;
    ASSERT_EQ(0, gm_TurnNbf(GM_TURN_REVERSE_U, pzTurned, &pzBack));
    // The net has 12 points of four numbers. A reversal reorders points without blending them, so
    // the second one must restore the input to within rounding.
    for (int k = 0; k < 4 * 12; ++k)
        EXPECT_DOUBLE_EQ(pzBack->cpnt[k], pz->cpnt[k]);
    EXPECT_EQ(pzBack->upolflg, 1);
    nfFreNbf(&pzBack);
    nfFreNbf(&pzTurned);
    nfFreNbf(&pz);
}

TEST(GmTurnNbfTest, ReversingVAndExchangingKeepTheGeometry)
{
    NF_SURFACE* pz = MakeSurface();
    NF_SURFACE* pzV = nullptr;
    NF_SURFACE* pzT = nullptr;
    ASSERT_EQ(0, gm_TurnNbf(GM_TURN_REVERSE_V, pz, &pzV));
    ASSERT_EQ(0, gm_TurnNbf(GM_TURN_EXCHANGE_UV, pz, &pzT));
    EXPECT_EQ(pzV->vpolflg, 3) << "3 stays 3";
    // The flags travel with their directions: u receives the 3 and the closed flag that v had, and
    // v receives the 1 of u.
    EXPECT_EQ(pzT->upolflg, 3);
    EXPECT_EQ(pzT->vpolflg, 1);
    EXPECT_EQ(pzT->uclsflg, 1);
    EXPECT_EQ(pzT->rotprm, 1) << "the rotation now runs along v";
    for (double u : {0.0, 0.4, 3.0})
        for (double v : {0.0, 1.1, 2.0}) {
            // The v range ends at 2, so the mirrored parameter is 2 - v. The exchanged surface
            // takes the same pair in swapped order.
            ExpectSamePoint(pz, u, v, pzV, u, 2.0 - v);
            ExpectSamePoint(pz, u, v, pzT, v, u);
        }
    nfFreNbf(&pzV);
    nfFreNbf(&pzT);
    nfFreNbf(&pz);
}

TEST(GmTurnNbfTest, AnInvalidTurnTypeMakesNoSurface)
{
    // The scope is opened before the failing call so that the entry it logs can be looked up
    // afterwards.
    QrvErrorLogScope zLog;
    NF_SURFACE* pz = MakeSurface();
    NF_SURFACE* pzTurned = nullptr;
    EXPECT_EQ(4, gm_TurnNbf(3, pz, &pzTurned));
    EXPECT_EQ(pzTurned, nullptr);
    EXPECT_TRUE(zLog.Has("gm_TurnNbf", "Invalid Turn Direction"));
    nfFreNbf(&pz);
}

TEST(GmTurnNbfTest, AParameterCurveTurnsWithItsSurface)
{
    NF_SURFACE* pz = MakeSurface();
    // The control points have weight 1 and lie inside [0, 3] by [0, 2]. The curve stays within
    // their hull, so its points are valid parameters of the surface.
    const double adCpnt[12] = {0.5, 0.2, 0, 1, 2.0, 1.5, 0, 1, 2.5, 0.4, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 2, 0, &pz2D));
    for (int iTurn : {GM_TURN_EXCHANGE_UV, GM_TURN_REVERSE_U, GM_TURN_REVERSE_V}) {
        SCOPED_TRACE(iTurn);
        NF_SURFACE* pzTurned = nullptr;
        NW_CURVE* pzTurned2D = nullptr;
        ASSERT_EQ(0, gm_TurnNbf(iTurn, pz, &pzTurned));
        ASSERT_EQ(0, gm_Turn2DNbc(pz, iTurn, pz2D, &pzTurned2D));
        EXPECT_EQ(pzTurned2D->dim, 2);
        // A turn leaves the curve's own parameter alone, so both curves are read at the same t. At
        // t = 0 the u reversal takes (0.5, 0.2) to (2.5, 0.2), which must name the same space
        // point on the turned surface.
        for (double t : {0.0, 0.25, 0.8, 1.0}) {
            double a[3], b[3];
            ASSERT_EQ(0, nwGtPtVc(&kTol, 0, t, pz2D, a, nullptr, nullptr));
            ASSERT_EQ(0, nwGtPtVc(&kTol, 0, t, pzTurned2D, b, nullptr, nullptr));
            ExpectSamePoint(pz, a[0], a[1], pzTurned, b[0], b[1]);
        }
        nwFreNbs(&pzTurned2D);
        nfFreNbf(&pzTurned);
    }
    NW_CURVE* pzNone = nullptr;
    EXPECT_NE(0, gm_Turn2DNbc(pz, 5, pz2D, &pzNone));
    EXPECT_EQ(pzNone, nullptr);
    nwFreNbs(&pz2D);
    nfFreNbf(&pz);
}

// A rational 2D arc-like curve on the surface (u in [0, 3], v in [0, 2]):
// the homogeneous points turn, the weights, knots, flags and type stay.
TEST(GmTurnNbfTest, ARationalParameterCurveKeepsWeightsFlagsAndType)
{
    NF_SURFACE* pz = MakeSurface();
    // (x w, y w, 0, w): (0, 0.5) -> (1.5, 1.8) with weight 0.5 -> (3, 0.5).
    const double adCpnt[12] = {0, 0.5, 0, 1, 0.75, 0.9, 0, 0.5, 3, 0.5, 0, 1};
    const double adKnot[6] = {0, 0, 0, 2, 2, 2};
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 2, 1, &pz2D));
    // These values are set by hand, so the checks below show that a turn carries them over.
    pz2D->clsflg = 0;
    pz2D->plnflg = 1;
    pz2D->type = NW_TYPE_CIRCLE;
    // The mirror has to be scaled by the weight. For the middle point with w = 0.5, reversing u
    // gives 3 * 0.5 - 0.75 = 0.75 and reversing v gives 2 * 0.5 - 0.9 = 0.1.
    const struct {
        int iTurn;
        double adWant[12];
    } azCases[] = {{GM_TURN_EXCHANGE_UV, {0.5, 0, 0, 1, 0.9, 0.75, 0, 0.5, 0.5, 3, 0, 1}},
                   // x' = 3 w - x.
                   {GM_TURN_REVERSE_U, {3, 0.5, 0, 1, 0.75, 0.9, 0, 0.5, 0, 0.5, 0, 1}},
                   // y' = 2 w - y.
                   {GM_TURN_REVERSE_V, {0, 1.5, 0, 1, 0.75, 0.1, 0, 0.5, 3, 1.5, 0, 1}}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.iTurn);
        NW_CURVE* pzTurned = nullptr;
        ASSERT_EQ(0, gm_Turn2DNbc(pz, c.iTurn, pz2D, &pzTurned));
        ASSERT_EQ(pzTurned->ncpnt, 3);
        ASSERT_EQ(pzTurned->mord, 3);
        for (int i = 0; i < 3; ++i) {
            double ad[4];
            ASSERT_EQ(0, ac_GetNbcCptHom(pzTurned, i, ad));
            // Component 2 is left out because a curve in (u, v) has no use for a third coordinate.
            for (int k : {0, 1, 3})
                EXPECT_NEAR(ad[k], c.adWant[4 * i + k], 1e-15) << i << " " << k;
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(pzTurned->knot[i], adKnot[i]);
        EXPECT_EQ(pzTurned->ratflg, 1);
        EXPECT_EQ(pzTurned->plnflg, 1);
        EXPECT_EQ(pzTurned->clsflg, 0);
        EXPECT_EQ(pzTurned->type, NW_TYPE_CIRCLE);
        // Exchanging twice, or mirroring twice, gives the input back.
        NW_CURVE* pzBack = nullptr;
        ASSERT_EQ(0, gm_Turn2DNbc(pz, c.iTurn, pzTurned, &pzBack));
        for (int i = 0; i < 3; ++i) {
            double ad[4];
            ASSERT_EQ(0, ac_GetNbcCptHom(pzBack, i, ad));
            for (int k : {0, 1, 3})
                EXPECT_NEAR(ad[k], adCpnt[4 * i + k], 1e-15);
        }
        nwFreNbs(&pzBack);
        nwFreNbs(&pzTurned);
    }
    nwFreNbs(&pz2D);
    nfFreNbf(&pz);
}

TEST(GmCheckNbcFlagAllTest, UndecidedFlagsOfALineAreDecided)
{
    const double adCpnt[8] = {0, 0, 0, 1, 2, 1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &pz));
    // -1 marks a flag as undecided, so the check has to work out the answers from the two control
    // points.
    pz->type = -1;
    pz->plnflg = -1;
    pz->clsflg = -1;
    pz->ratflg = -1;
    const double adTol[3] = {1e-6, 1e-12, 1e-4};
    ASSERT_EQ(0, gm_CheckNbcFlagAll(adTol, 1e-4, pz));
    EXPECT_EQ(pz->type, NW_TYPE_LINE);
    EXPECT_EQ(pz->clsflg, 0);
    EXPECT_EQ(pz->ratflg, 0);
    // Only a decision is asked for here; the test leaves open which value a straight line gets.
    EXPECT_NE(pz->plnflg, -1);
    nwFreNbs(&pz);
}

} // namespace
