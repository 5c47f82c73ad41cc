// Curve approximation of records: when it runs, its fallbacks, and results
// within the fitting tolerance of the input at 1001 samples.
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// These values go both to the approximation and, as a ZB_TOL, to the point evaluation. The third
// one, 1e-3, is the bound that every departure below is measured against.
const double TOL[3] = {1e-5, 1e-10, 1e-3};

// Builds a record of order k from points given as x, y, z and weight. The coordinates are
// multiplied by the weight first, so the middle point (2, 2, 0) of the rational arc, with weight
// 0.7071, goes in as (1.4142, 1.4142, 0, 0.7071). The caller frees the record with nwFreNbs.
NW_CURVE* Make(int k, const std::vector<std::array<double, 4>>& vPoint, const std::vector<double>& vKnot)
{
    std::vector<double> v;
    for (const auto& p : vPoint)
        v.insert(v.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
    NW_CURVE* pz = nullptr;
    // One weight other than exactly 1.0 is enough to mark the whole curve rational.
    const bool bRational = std::any_of(vPoint.begin(), vPoint.end(), [](const auto& p) { return p[3] != 1.0; });
    EXPECT_EQ(0, nwStNURB2(k, int32_t(vPoint.size()), v.data(), vKnot.data(), 3, bRational ? 1 : 0, &pz));
    return pz;
}

// An evaluation error is recorded as a test failure but does not stop the caller's loop.
P3 At(const NW_CURVE* pz, double t)
{
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    P3 a{};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, a.data(), nullptr, nullptr));
    return a;
}

// The largest distance from 1001 points of B to A, A taken as a polyline of
// 4000 chords (chord error far below the tolerances used here).
double Departure(const NW_CURVE* pzA, const NW_CURVE* pzB)
{
    // A curve has ncpnt + mord knots, so the last index is one less: order 4 with 5 points has its
    // last knot at index 8.
    const double a0 = pzA->knot[0], a1 = pzA->knot[pzA->ncpnt + pzA->mord - 1];
    const double b0 = pzB->knot[0], b1 = pzB->knot[pzB->ncpnt + pzB->mord - 1];
    std::vector<P3> vA;
    for (int i = 0; i <= 4000; ++i)
        vA.push_back(At(pzA, a0 + (a1 - a0) * i / 4000.0));
    double dMax = 0.0;
    for (int m = 0; m <= 1000; ++m) {
        // Each curve is sampled over its own knot range and compared by shape alone, so a result
        // with another parametrisation is not penalised.
        const P3 p = At(pzB, b0 + (b1 - b0) * m / 1000.0);
        double dMin = 1e300;
        for (size_t i = 0; i + 1 < vA.size(); ++i) {
            P3 d{}, w{};
            double dd = 0.0, dw = 0.0;
            for (int c = 0; c < 3; ++c) {
                d[c] = vA[i + 1][c] - vA[i][c];
                w[c] = p[c] - vA[i][c];
                dd += d[c] * d[c];
                dw += d[c] * w[c];
            }
            // The foot of the point on the chord, clamped so that it stays between the chord's
            // ends. A chord of zero length would divide by zero, so s = 0 measures to its start
            // point instead.
            const double s = dd > 0.0 ? std::clamp(dw / dd, 0.0, 1.0) : 0.0;
            dMin = std::min(dMin, std::hypot(w[0] - s * d[0], w[1] - s * d[1], w[2] - s * d[2]));
        }
        dMax = std::max(dMax, dMin);
    }
    return dMax;
}

class CurveApproximation : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-5));
        // The switches are put to 0 first, so that a case depends only on what it sets itself and
        // not on earlier settings.
        for (int s : {AX_SW_APPROXIMATE_CRV, AX_SW_APX_LMT_CRV_ORD, AX_SW_NO_CHK_KNOT_DUP, AX_SW_NO_CHK_CPT_DUP,
                      AX_SW_REQUIRED_CRV_CONTINUITY, AX_SW_NEED_APX_FOR_C2_CONTINUITY})
            ax_SetSwitch(s, 0);
    }
    void TearDown() override
    {
        // Switch 7 is the one the cases change, so it is put back here.
        ax_SetSwitch(AX_SW_APPROXIMATE_CRV, 0);
        axtest::KernelModelFixture::TearDown();
    }
};

// One row of the decision table: the settings, the input curve and the expected return code.
struct Case {
    const char* acName;
    // Set as switch 7, and also passed directly as iApxSwitch when the rational check is on.
    int iSwitch7;
    int iMode;
    int bCheckRational;
    int iCurve; // 0 bent polyline, 1 segment, 2 smooth cubic, 3 rational arc, 4 cubic with a C1 joint
    int iExpect; // 0 a new curve, -1 none
};

// Each curve needs as many knots as points plus order. The double knot 0.6 in the last cubic
// lowers its continuity there to C1 (degree 3 minus multiplicity 2), while the simple knot 0.5 of
// curve 2 leaves C2. The caller frees the record.
NW_CURVE* Curve(int i)
{
    const double w = std::sqrt(0.5);
    switch (i) {
    case 0:
        return Make(2, {{{0, 0, 0, 1}}, {{1, 1, 0, 1}}, {{2, 0, 0, 1}}, {{3, 1, 0.5, 1}}}, {0, 0, 0.3, 0.6, 1, 1});
    case 1:
        return Make(2, {{{0, 0, 0, 1}}, {{2, 1, 0, 1}}}, {0, 0, 1, 1});
    case 2:
        return Make(4, {{{0, 0, 0, 1}}, {{1, 2, 0, 1}}, {{3, 2, 1, 1}}, {{4, 0, 0, 1}}, {{5, -1, 0, 1}}},
                    {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    case 3:
        return Make(3, {{{2, 0, 0, 1}}, {{2, 2, 0, w}}, {{0, 2, 0, 1}}}, {0, 0, 0, 1, 1, 1});
    default:
        return Make(4, {{{0, 0, 0, 1}}, {{1, 2, 0, 1}}, {{2, 2, 0, 1}}, {{3, 1, 0, 1}}, {{4, 0, 0, 1}},
                        {{5, 1, 0, 1}}, {{6, 3, 0, 1}}},
                    {0, 0, 0, 0, 0.3, 0.6, 0.6, 1, 1, 1, 1});
    }
}

class CurveApproximationCases : public CurveApproximation, public ::testing::WithParamInterface<Case> {};

TEST_P(CurveApproximationCases, DecidesAndStaysWithinTolerance)
{
    const Case& c = GetParam();
    ax_SetSwitch(AX_SW_APPROXIMATE_CRV, c.iSwitch7);
    NW_CURVE* pz = Curve(c.iCurve);
    NW_CURVE* pzOut = nullptr;
    // Only the longest form takes the rational check as an argument. The short form reads its
    // approximation switch from the environment, which is why the switch is set above.
    const int iRc = c.bCheckRational ? ax_ApproximateNurbsCurve3(TOL, c.iMode, 1, 0, c.iSwitch7, pz, &pzOut)
                                     : ax_ApproximateNurbsCurve(TOL, c.iMode, pz, &pzOut);
    EXPECT_EQ(c.iExpect, iRc);
    EXPECT_EQ(c.iExpect == 0, pzOut != nullptr);
    if (pzOut != nullptr) {
        // Even the rational arc must come back as a polynomial curve, with its flag cleared and
        // every weight exactly 1.0.
        EXPECT_NE(1, pzOut->ratflg);
        for (int i = 0; i < pzOut->ncpnt; ++i) {
            double a[4];
            nwGetXYZW(pzOut, i, a);
            EXPECT_EQ(1.0, a[3]);
        }
        // Both directions are needed: a result covering only part of the input would lie on it and
        // pass one of the two checks alone.
        EXPECT_LT(Departure(pz, pzOut), TOL[2]);
        EXPECT_LT(Departure(pzOut, pz), TOL[2]);
        if (c.iMode == 1) {
            // Every distinct interior knot of multiplicity order - 1.
            const int k = pzOut->mord;
            // Interior knots start at index k and come in groups of k - 1. For order 4 the first
            // group is indices 4 to 6, and the next begins at 7. A single Bezier segment has ncpnt
            // equal to k, so the loop does not run.
            for (int i = k; i < pzOut->ncpnt; i += k - 1) {
                for (int m = 1; m < k - 1; ++m)
                    EXPECT_EQ(pzOut->knot[i], pzOut->knot[i + m]) << i;
                // The strict step to the next value shows that the multiplicity is not higher than
                // order - 1.
                EXPECT_LT(pzOut->knot[i + k - 2], pzOut->knot[i + k - 1]) << i;
            }
        }
        nwFreNbs(&pzOut);
    }
    nwFreNbs(&pz);
    erClear();
}

// Several rows differ in one setting to show what tips the decision. The segment gives nothing
// with switch 7 at 1 but a new curve at 2, and the arc is approximated only with the rational
// check. The smooth cubic gives -1 even at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveApproximationCases,
    ::testing::Values(Case{"SwitchOffLeavesACubic", 0, 0, 0, 2, -1}, Case{"SwitchOnSmoothCubicNotNeeded", 1, 0, 0, 2, -1},
                      Case{"PolylineIsApproximated", 1, 0, 0, 0, 0}, Case{"SegmentIsNot", 1, 0, 0, 1, -1},
                      Case{"RationalArcWhenChecked", 0, 0, 1, 3, 0}, Case{"RationalArcUncheckedStays", 0, 0, 0, 3, -1},
                      Case{"BezierModeForcesIt", 0, 1, 0, 0, 0}, Case{"AlwaysSwitch", 2, 0, 0, 1, 0},
                      Case{"AlwaysSwitchC1CubicKeepsItsGeometry", 2, 0, 0, 2, -1},
                      Case{"CubicC1JointKeepsItsGeometry", 1, 0, 0, 4, -1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.acName); });

// A quadratic without interior knots of multiplicity above 2, approximated
// on request: the result is a cubic on the same curve.
TEST_F(CurveApproximation, QuadraticComesBackAsACubic)
{
    NW_CURVE* pz = Make(3, {{{0, 0, 0, 1}}, {{1, 2, 0, 1}}, {{2, 2, 0, 1}}, {{3, 0, 0, 1}}, {{4, 1, 0, 1}}},
                        {0, 0, 0, 0.4, 0.7, 1, 1, 1});
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_ApproximateNurbsCurve2(TOL, 0, 0, 2, pz, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    EXPECT_EQ(4, pzOut->mord);
    EXPECT_LT(Departure(pz, pzOut), TOL[2]);
    EXPECT_LT(Departure(pzOut, pz), TOL[2]);
    nwFreNbs(&pzOut);
    // A result pointer that is already set must be refused with code 1. It aliases the input here,
    // so pz is still the single owner and is freed once below.
    NW_CURVE* pzBusy = pz;
    EXPECT_EQ(1, ax_ApproximateNurbsCurve2(TOL, 0, 0, 2, pz, &pzBusy));
    nwFreNbs(&pz);
    erClear();
}

} // namespace
