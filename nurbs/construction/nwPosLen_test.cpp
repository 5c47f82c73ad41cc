/*
 * Checks nwPosLen on curves whose arc length is known in closed form, nwStEPST on straight lines,
 * and nwRmvNt by undoing a knot insertion. On the line of length 10 the parameter is the length
 * divided by 10; on the circle of radius 2 the angle is the length divided by 2. The tests share
 * the error stack: the first one clears what its failing calls pushed, and the last one requires
 * the stack to be empty.
 */
#include "nurbs/construction/nwPosLen.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/construction/nw_line_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace evaltest;

namespace {

// The 1e-3 divided by the line length 10 is the step of 1e-4 that the step test expects.
const ZB_TOL kLineTol = {1e-3, 1e-9, 1e-2};

// The ends (0,0,0) and (6,8,0) are sqrt(36 + 64) = 10 apart, so parameter t lies at arc length 10
// t.
CurvePtr Line10()
{
    const double a[3] = {0, 0, 0}, b[3] = {6, 8, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCreateLinearNbc(a, b, &pz));
    return CurvePtr(pz);
}

} // namespace

TEST(NwPosLen, LengthsAlongALineAndAnArc)
{
    CurvePtr line = Line10();
    // The expected value is t0 + dLen / 10, for example 0.5 + 1.0 / 10 = 0.6.
    struct Case {
        const char* name;
        double t0, dLen, tExpected;
    } const aCase[] = {
        {"zero length", 0.3, 0.0, 0.3},
        {"a quarter", 0.0, 2.5, 0.25},
        {"from inside", 0.5, 1.0, 0.6},
        {"to the end", 0.2, 8.0, 1.0},
    };
    for (const Case& c : aCase) {
        double t = -1;
        ASSERT_EQ(0, nwPosLen(&kLineTol, c.t0, c.dLen, line.get(), &t)) << c.name;
        EXPECT_NEAR(c.tExpected, t, 1e-4) << c.name;
    }
    double t = -1;
    // From 0.5 only a length of 5 is left, so 5.5 runs past the end.
    EXPECT_EQ(4, nwPosLen(&kLineTol, 0.5, 5.5, line.get(), &t));
    EXPECT_EQ(1, nwPosLen(&kLineTol, 0.5, -1.0, line.get(), &t));
    // A rational half circle of radius 2 in several spans: the length from
    // 0 to the answer is the one asked for.
    const double o[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 2, 0};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ap_CreateCircle(&kTol, o, u, v, 0.0, 3, M_PI / 3, &pz));
    CurvePtr arc(pz);
    // The parameter range starts at the knot with index order - 1.
    const double t0 = arc->knot[arc->mord - 1];
    for (double dLen : {0.7, 2.0, 3.9, 5.5}) {
        ASSERT_EQ(0, nwPosLen(&kTol, t0, dLen, arc.get(), &t)) << dLen;
        double P[3];
        ASSERT_EQ(0, nwCvDiff(&kTol, 0, t, arc.get(), P, nullptr, nullptr));
        // The half circle is 2 pi, about 6.28, long. The largest angle tested is 5.5 / 2 = 2.75,
        // below pi, so atan2 does not wrap round.
        EXPECT_NEAR(dLen / 2, std::atan2(P[1], P[0]), 1e-6) << dLen;
    }
    erClear();
}

TEST(NwStEPST, StepOfOnePointToleranceAlongTheCurve)
{
    CurvePtr line = Line10();
    for (double t : {0.0, 0.4, 1.0}) {
        double d = 0;
        ASSERT_EQ(0, nwStEPST(&kLineTol, t, line.get(), &d));
        EXPECT_NEAR(1e-4, d, 1e-15);
    }
    // Both ends coincide, so there is no length to divide the tolerance by; the expected step is
    // 1.
    const double a[3] = {1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwCreateLinearNbc(a, a, &pz));
    CurvePtr point(pz);
    double d = 0;
    ASSERT_EQ(0, nwStEPST(&kLineTol, 0.5, point.get(), &d));
    EXPECT_DOUBLE_EQ(1.0, d);
    double P[3];
    const double b[3] = {1, 2, 3}, z[3] = {0, 0, 0};
    pz = nullptr;
    ASSERT_EQ(0, nwCreateLinearNbc(z, b, &pz));
    CurvePtr l(pz);
    ASSERT_EQ(0, nwCvDiff(&kTol, 0, 0.5, l.get(), P, nullptr, nullptr));
    ExpectNear3({0.5, 1, 1.5}, P, 1e-15);
}

// A knot inserted and removed again gives back the curve; end knots and
// values that are no knot are refused and leave the curve.
TEST(NwRmvNt, RemovingAnInsertedKnotRestoresTheCurve)
{
    std::mt19937 g(4);
    std::uniform_real_distribution<double> d(-1, 1), w(0.5, 1.5);
    for (int k = 2; k <= 5; ++k) {
        std::vector<V4> v;
        for (int i = 0; i < k + 2; ++i)
            v.push_back({d(g), d(g), d(g), w(g)});
        std::vector<double> vdKnot(static_cast<size_t>(k), 0.0);
        vdKnot.insert(vdKnot.end(), {0.3, 0.6});
        vdKnot.insert(vdKnot.end(), static_cast<size_t>(k), 1.0);
        CurvePtr c = MakeCurve(k, v, vdKnot, 3, 1);
        NW_CURVE* pz = nullptr;
        // Insertion and removal work on a copy, because both change the curve behind the pointer
        // and the original is needed for the comparison.
        ASSERT_EQ(0, nwCpyNbs(c.get(), &pz));
        int32_t iIns = 0;
        ASSERT_EQ(0, nwInsNt(&kTol, 0.45, &iIns, &pz)) << k;
        ASSERT_EQ(k + 3, pz->ncpnt);
        int32_t iIndex = -1;
        ASSERT_EQ(0, nwRmvNt(&kTol, 0.45, &iIndex, &pz)) << k;
        CurvePtr back(pz);
        // The k zeros take indices 0 to k - 1 and 0.3 takes k, so 0.45 is at k + 1.
        EXPECT_EQ(k + 1, iIndex);
        ASSERT_EQ(k + 2, back->ncpnt);
        for (int i = 0; i < k + 2; ++i) {
            double a[4], b[4];
            nwGetXYZW(c.get(), i, a);
            nwGetXYZW(back.get(), i, b);
            for (int q = 0; q < 4; ++q)
                EXPECT_NEAR(a[q], b[q], 1e-12) << "order " << k << " point " << i;
        }
        // 0 and 1 are end knots and 0.5 is no knot.
        for (double x : {0.0, 1.0, 0.5}) {
            NW_CURVE* pzKeep = back.get();
            // The call gets a second pointer, so back keeps its ownership and the test can see
            // whether the pointer was replaced.
            NW_CURVE* pzCall = pzKeep;
            EXPECT_EQ(1, nwRmvNt(&kTol, x, &iIndex, &pzCall)) << x;
            EXPECT_EQ(pzKeep, pzCall);
        }
    }
    EXPECT_EQ(0, ErrorCount());
}
