#include "nurbs/analysis/na_circle.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

namespace {

const double kPair[2] = {1e-6, 1e-12};

class CircleTest : public EvalTest {};

// Arc about (1, 2, 3) of radius 2 in the plane spanned by x and z.
CurvePtr Arc(double dStart, double dEnd)
{
    const double c[3] = {1, 2, 3}, u[3] = {2, 0, 0}, v[3] = {0, 0, 2};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, c, u, v, dStart, dEnd, &pz));
    return CurvePtr(pz);
}

} // namespace

TEST_F(CircleTest, ArcsGiveCentreFrameRadiusAndSweep)
{
    struct Case {
        double dStart, dEnd;
    } aCase[] = {{0.0, M_PI / 2}, {0.5, 0.5 + 1.5 * M_PI}, {0.0, 2 * M_PI}, {1.0, 1.0 + M_PI}};
    for (const Case& k : aCase) {
        CurvePtr c = Arc(k.dStart, k.dEnd);
        double K[3], U[3], V[3], r = 0, a = 0;
        ASSERT_EQ(0, nwClNbCr(kPair, c.get(), K, U, V, &r, &a)) << k.dEnd;
        ExpectNear3({1, 2, 3}, K, 1e-9);
        EXPECT_NEAR(2.0, r, 1e-9);
        EXPECT_NEAR(k.dEnd - k.dStart, a, 1e-9);
        // u towards the start point, v the direction of travel there.
        ExpectNear3({std::cos(k.dStart), 0, std::sin(k.dStart)}, U, 1e-9);
        ExpectNear3({-std::sin(k.dStart), 0, std::cos(k.dStart)}, V, 1e-9);
    }
}

TEST_F(CircleTest, StraightLineHasNoCircleAndNullCurveFails)
{
    const double P0[3] = {0, 0, 0}, P1[3] = {4, 0, 0};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwCvLnNb(&kTol, 0, P0, P1, &pz));
    CurvePtr c(pz);
    double K[3], U[3], V[3];
    EXPECT_EQ(-1, nwClNbCr(kPair, c.get(), K, U, V, nullptr, nullptr));
    EXPECT_EQ("Cannot calculate circle", TopError().comment);
    EXPECT_EQ(1, nwClNbCr(kPair, nullptr, K, U, V, nullptr, nullptr));
    EXPECT_EQ("illegal inputs ( curvp )", TopError().comment);
}
