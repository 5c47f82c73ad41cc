// The break check, the recognition of unknown curves and the removal of
// equal weights, on lines, arcs and circles measured by hand.
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/check/curve/gm_CheckUnKnownCurve.h"
#include "vuq_geometry/check/curve/gm_UnrationalizeNbcWithSameWeights.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using geotest::CurvePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};
const ZB_TOL kEval{1e-6, 1e-12, 1e-4};

TEST(CurveBreakCheckTest, PiecesAgainstTheMinimumLength)
{
    CurvePtr pLine = geotest::Line({0, 0, 0}, {10, 0, 0});
    // A break at the middle leaves ends 2 apart, and the path through a point between them is at
    // most 2.83. Both chords are therefore below 3.0 and 3.2, so the verdict rests on the measured
    // length of 3.14.
    CurvePtr pCircle = geotest::Arc({0, 0, 0}, 1.0, 0.0, 2 * M_PI, 4);
    struct Case {
        const char* acName;
        const NW_CURVE* p;
        double dMin, t;
        int iOk;
    };
    // The line is 10 long over [0, 1]: t = 0.89 leaves 1.1 after the break, t = 0.95 only 0.5. A
    // break at t = 0 leaves an empty piece, which counts as too short.
    const Case aCase[] = {
        {"at the start", pLine.get(), 1.0, 0.0, 0},
        {"half a unit from the start", pLine.get(), 1.0, 0.05, 0},
        {"half a unit from the end", pLine.get(), 1.0, 0.95, 0},
        {"1.1 from the end", pLine.get(), 1.0, 0.89, 1},
        {"the middle", pLine.get(), 1.0, 0.5, 1},
        // Ends that coincide: each half of the circle is pi long.
        {"a circle's middle, pieces long enough", pCircle.get(), 3.0, 0.5, 1},
        {"a circle's middle, pieces too short", pCircle.get(), 3.2, 0.5, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int iOk = -1;
        ASSERT_EQ(0, gm_CheckResultOfBreakingNbc(kTol, c.dMin, c.p, c.t, &iOk));
        EXPECT_EQ(c.iOk, iOk);
    }
    int iOk = -1;
    EXPECT_EQ(1, gm_CheckResultOfBreakingNbc(kTol, 1.0, nullptr, 0.5, &iOk));

}

class UnknownCurveTest : public axtest::KernelModelFixture {};

TEST_F(UnknownCurveTest, ATrueCircleComesBackAsACircle)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    CurvePtr pArc = geotest::Arc({1, 2, 0}, 3.0, 0.0, M_PI, 2);
    // Without this label the function would return 2 before trying to recognise anything.
    ASSERT_EQ(0, ac_SetNbcType(pArc.get(), -1));
    // Starts as a non-null address that is no curve, so the null check below cannot pass by way of
    // an untouched initial null. It must be overwritten before pOut takes ownership.
    NW_CURVE* pzOut = reinterpret_cast<NW_CURVE*>(&pArc);
    ASSERT_EQ(0, gm_CheckUnKnownCurve(adTol, pArc.get(), &pzOut));
    CurvePtr pOut(pzOut);
    ASSERT_NE(nullptr, pzOut);
    int iType = 0;
    ASSERT_EQ(0, ac_GetNbcType(pzOut, &iType));
    EXPECT_EQ(NW_TYPE_CIRCLE, iType);
    // Every point of the new curve lies on the circle of radius 3.
    for (int i = 0; i <= 8; ++i) {
        // The valid range of a NURBS curve runs from knot[mord - 1] to knot[ncpnt]; the nine
        // samples include both ends.
        const double t = pzOut->knot[pzOut->mord - 1] + i * (pzOut->knot[pzOut->ncpnt] - pzOut->knot[pzOut->mord - 1]) / 8;
        double p[3];
        ASSERT_EQ(0, nwGtPtVc(&kEval, 0, t, pzOut, p, nullptr, nullptr));
        EXPECT_NEAR(3.0, std::hypot(p[0] - 1, p[1] - 2), 1e-9) << i;
        // The input is the upper half of the circle. The radius alone would also accept points on
        // the lower half, so the height is checked too.
        EXPECT_GE(p[1], 2.0 - 1e-9) << i;
    }
}

TEST_F(UnknownCurveTest, AnswersForOtherCurves)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    CurvePtr pKnown = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
    // The shape is a true circular arc, yet any type other than -1 must be refused with 2: the
    // label decides, not the geometry.
    ASSERT_EQ(0, ac_SetNbcType(pKnown.get(), 0));
    // A cubic wave follows no conic.
    const double c[] = {0, 0, 0, 1, 1, 1, 0, 1, 2, -1, 0, 1, 3, 0, 0, 1};
    // A single cubic span whose control points have heights 0, 1, -1, 0, so it bends one way and
    // then the other.
    const double t[] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB(4, 4, c, t, &pz));
    CurvePtr pWave(pz);
    ASSERT_EQ(0, ac_SetNbcType(pz, -1));
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(2, gm_CheckUnKnownCurve(adTol, pKnown.get(), &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    // Here -1 is an answer, not a failure, and the output stays null as it does for a refusal.
    EXPECT_EQ(-1, gm_CheckUnKnownCurve(adTol, pWave.get(), &pzOut));
    EXPECT_EQ(nullptr, pzOut);
}

class UnrationalizeTest : public axtest::KernelModelFixture {};

TEST_F(UnrationalizeTest, EqualWeightsAreDividedOut)
{
    // The line (0, 0, 0) -> (2, 4, 6) stored with weight 2 throughout.
    const double c[] = {0, 0, 0, 2, 2, 4, 6, 2, 4, 8, 12, 2};
    // Coordinates are stored already multiplied by the weight: (2, 4, 6, 2) stands for the point
    // (1, 2, 3).
    const double t[] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, c, t, 3, 1, &pz));
    CurvePtr pLine(pz);
    int iDone = -1;
    NW_CURVE* pzOut = reinterpret_cast<NW_CURVE*>(&pLine);
    ASSERT_EQ(0, gm_UnrationalizeNbcWithSameWeights(kTol, pLine.get(), &iDone, &pzOut));
    CurvePtr pOut(pzOut);
    EXPECT_EQ(1, iDone);
    ASSERT_NE(nullptr, pzOut);
    EXPECT_EQ(0, pzOut->ratflg);
    for (int i = 0; i < 3; ++i) {
        double q[4];
        ASSERT_EQ(0, nwGetXYZW(pzOut, i, q));
        EXPECT_EQ(1.0, q[3]) << i;
        // Dividing by the weight 2 halves the stored values: for i = 2 the stored y of 8 becomes
        // 4.
        EXPECT_DOUBLE_EQ(0.5 * c[4 * i + 1], q[1]) << i;
    }
    // Dividing out a common weight must leave the shape and the parametrisation alone, so both
    // curves are compared at equal parameters.
    for (double u : {0.0, 0.3, 1.0}) {
        double a[3], b[3];
        ASSERT_EQ(0, nwGtPtVc(&kEval, 0, u, pz, a, nullptr, nullptr));
        ASSERT_EQ(0, nwGtPtVc(&kEval, 0, u, pzOut, b, nullptr, nullptr));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a[k], b[k], 1e-14) << u;
    }
    // An arc's weights differ: nothing done, no curve.
    CurvePtr pArc = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
    // The earlier result belongs to pOut, so the pointer can be reused. Both outputs now hold
    // stale values, a non-null address and a 1, which shows that the function resets them even
    // when it makes no curve.
    pzOut = reinterpret_cast<NW_CURVE*>(&pLine);
    ASSERT_EQ(0, gm_UnrationalizeNbcWithSameWeights(kTol, pArc.get(), &iDone, &pzOut));
    EXPECT_EQ(0, iDone);
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(1, gm_UnrationalizeNbcWithSameWeights(kTol, pArc.get(), &iDone, nullptr));
}

} // namespace
