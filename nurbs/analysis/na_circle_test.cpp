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

TEST_F(CircleTest, UnevenParametrisationFollowsTheDirectionOfTravel)
{
    // Three quarter arcs of the unit circle over [0, .1], [.1, .2], [.2, 1]:
    // the middle parameter lies beyond half a turn, so the chord to it gives
    // the opposite normal to the start tangent.
    const double w = std::sqrt(0.5);
    CurvePtr c = MakeCurve(3,
                           {{1, 0, 0, 1}, {1, 1, 0, w}, {0, 1, 0, 1}, {-1, 1, 0, w}, {-1, 0, 0, 1}, {-1, -1, 0, w},
                            {0, -1, 0, 1}},
                           {0, 0, 0, 0.1, 0.1, 0.2, 0.2, 1, 1, 1}, 3, 1);
    double K[3], U[3], V[3], r = 0, a = 0;
    ASSERT_EQ(0, nwClNbCr(kPair, c.get(), K, U, V, &r, &a));
    ExpectNear3({0, 0, 0}, K, 1e-9);
    ExpectNear3({1, 0, 0}, U, 1e-9);
    ExpectNear3({0, 1, 0}, V, 1e-9);
    EXPECT_NEAR(1.0, r, 1e-9);
    EXPECT_NEAR(1.5 * M_PI, a, 1e-9);
}

TEST_F(CircleTest, QuinticJointsGiveTheCentreAndTheMiddleGivesTheSweep)
{
    // Three quintic Bezier pieces joined with full multiplicity; the points
    // at 0, 1/3 and 1 lie on the unit circle about the origin, the point at
    // the middle parameter 1/2 does not. The centre must come from the joint.
    auto line = [](const V3& p, const V3& q, std::vector<V4>& v, bool bFirst) {
        for (int i = bFirst ? 0 : 1; i <= 5; ++i) {
            const double s = i / 5.0;
            v.push_back({p[0] + s * (q[0] - p[0]), p[1] + s * (q[1] - p[1]), 0, 1});
        }
    };
    std::vector<V4> v;
    line({1, 0, 0}, {0, 1, 0}, v, true);
    line({0, 1, 0}, {-1.5, 0.5, 0}, v, false);
    line({-1.5, 0.5, 0}, {-1, 0, 0}, v, false);
    std::vector<double> k(6, 0.0);
    k.insert(k.end(), 5, 1.0 / 3);
    k.insert(k.end(), 5, 2.0 / 3);
    k.insert(k.end(), 6, 1.0);
    CurvePtr c = MakeCurve(6, v, k);
    double K[3], U[3], V[3], r = 0, a = 0;
    ASSERT_EQ(0, nwClNbCr(kPair, c.get(), K, U, V, &r, &a));
    ExpectNear3({0, 0, 0}, K, 1e-12);
    EXPECT_NEAR(1.0, r, 1e-12);
    // Sweep from the start through the middle point (-0.75, 0.75) to the end.
    EXPECT_NEAR(M_PI, a, 1e-12);
}

TEST_F(CircleTest, VanishingStartDerivativeGivesNoCircle)
{
    CurvePtr c = MakeCurve(3, {{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {-1, 0, 0, 1}}, {0, 0, 0, 0.5, 1, 1, 1});
    double K[3], U[3], V[3];
    EXPECT_EQ(-1, nwClNbCr(kPair, c.get(), K, U, V, nullptr, nullptr));
    EXPECT_EQ("Cannot calculate circle", TopError().comment);
}
