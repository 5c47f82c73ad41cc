#include "nurbs/construction/nwGetCvt.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

// On a circle the vector points from the curve point to the centre with
// the radius as its length, at every parameter of the rational arc.
TEST(NwGetCvt, CircleGivesTheRadiusTowardsTheCentre)
{
    const double c[3] = {1, -2, 0.5}, u[3] = {3, 0, 0}, v[3] = {0, 0, 3};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ap_CreateCircle(&kTol, c, u, v, 0.0, 3, 2 * M_PI / 3, &pz));
    CurvePtr circle(pz);
    const double t0 = circle->knot[circle->mord - 1], t1 = circle->knot[circle->ncpnt];
    for (int k = 0; k <= 10; ++k) {
        const double t = t0 + (t1 - t0) * k / 10;
        double V[3], P[3];
        ASSERT_EQ(0, nwGetCvt(&kTol, t, circle.get(), V)) << t;
        ASSERT_EQ(0, nwCvDiff(&kTol, 0, t, circle.get(), P, nullptr, nullptr));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(c[i], P[i] + V[i], 1e-9) << "t " << t << " component " << i;
    }
}

// A straight line and any curve of order 2 have no curvature: -1 and the
// vector (1/e, 1/e, 1/e).
TEST(NwGetCvt, StraightCurvesReturnMinusOne)
{
    const double e = kTol.undflw;
    struct Case {
        const char* name;
        CurvePtr c;
    };
    Case aCase[] = {
        {"cubic on a line", MakeCurve(4, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 2, 0, 1}, {3, 3, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1})},
        {"order-2 polyline with a corner", MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 0.5, 1, 1})},
    };
    for (const Case& c : aCase) {
        double V[3] = {0, 0, 0};
        EXPECT_EQ(-1, nwGetCvt(&kTol, 0.3, c.c.get(), V)) << c.name;
        for (double x : V)
            EXPECT_DOUBLE_EQ(1.0 / e, x) << c.name;
    }
}
