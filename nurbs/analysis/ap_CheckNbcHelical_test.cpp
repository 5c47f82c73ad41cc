/*
 * Feeds ap_CheckNbcHelical a near-exact helix, a planar arc and a straight line, which cover a
 * pitch, no pitch and no curvature. The helix is built from cubic pieces with known radius, pitch
 * and turns, so expected values come straight from its arguments. nwGetCvt is also tested directly
 * because the helix data rests on its vectors.
 */
#include "nurbs/analysis/ap_CheckNbcHelical.h"

#include "nurbs/analysis/na_testing.h"
#include "nurbs/construction/nwGetCvt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace natest;

class HelixData : public ProjectionTest {};

// Cubic Hermite pieces of 22.5 degrees along H(p) = (R cos p, R sin p, c p),
// c = pitch / (2 pi), for p in [0, dTurns * 2 pi].
CurvePtr Helix(double R, double dPitch, double dTurns)
{
    const double c = dPitch / (2 * M_PI), dStep = M_PI / 8;
    // Sixteen steps of pi / 8 make a turn, so 2.25 turns give 36 pieces. Rounding guards against a
    // product just below a whole number.
    const int nSeg = static_cast<int>(std::lround(dTurns * 16));
    auto H = [&](double p) { return V3{R * std::cos(p), R * std::sin(p), c * p}; };
    auto D = [&](double p) { return V3{-R * std::sin(p), R * std::cos(p), c}; };
    std::vector<V4> v;
    std::vector<double> k = {0, 0, 0, 0};
    for (int s = 0; s < nSeg; ++s) {
        const double a = s * dStep, b = a + dStep;
        const V3 Ha = H(a), Da = D(a), Hb = H(b), Db = D(b);
        if (s == 0)
            v.push_back({Ha[0], Ha[1], Ha[2], 1});
        // A cubic Bezier piece matches an end derivative when its inner point lies a third of the
        // step along it.
        v.push_back({Ha[0] + dStep / 3 * Da[0], Ha[1] + dStep / 3 * Da[1], Ha[2] + dStep / 3 * Da[2], 1});
        v.push_back({Hb[0] - dStep / 3 * Db[0], Hb[1] - dStep / 3 * Db[1], Hb[2] - dStep / 3 * Db[2], 1});
        v.push_back({Hb[0], Hb[1], Hb[2], 1});
        // Triple knots join the pieces and a fourfold one closes the curve. 36 pieces have 109
        // points and 4 + 35 * 3 + 4 = 113 knots, which is points plus order.
        const int nMult = s + 1 < nSeg ? 3 : 4;
        for (int m = 0; m < nMult; ++m)
            k.push_back(b);
    }
    return MakeCurve(4, v, k);
}

// Two and a quarter turns of radius 2 and pitch 3 about the z axis.
TEST_F(HelixData, HelixGivesItsCircleTurnsAndPitch)
{
    CurvePtr h = Helix(2.0, 3.0, 2.25);
    double K[3], u[3], v[3], r = 0, theta = 0, pitch = 0;
    ASSERT_EQ(0, ap_CheckNbcHelical(&kTol, h.get(), K, u, v, &r, &theta, &pitch)) << TopError().comment;
    // The cubics only approximate the helix, hence wider tolerances than for the exact arc below.
    EXPECT_NEAR(2.0, r, 1e-4);
    EXPECT_NEAR(0.0, K[0], 1e-4);
    EXPECT_NEAR(0.0, K[1], 1e-4);
    EXPECT_NEAR(2.25 * 2 * M_PI, theta, 1e-3);
    const double nz = u[0] * v[1] - u[1] * v[0];
    EXPECT_NEAR(1.0, std::fabs(nz), 1e-6);
    // The circle may be found in either sense. Multiplying by nz, which is 1 or -1, removes that
    // sign from the pitch.
    EXPECT_NEAR(3.0, pitch * nz, 1e-3);
}

// A planar arc of three quarters: no advance, the sweep as its angle.
TEST_F(HelixData, PlanarArcHasNoPitch)
{
    const double w = std::sqrt(0.5);
    CurvePtr arc = MakeCurve(3,
                             {{1, 0, 0, 1}, {1, 1, 0, w}, {0, 1, 0, 1}, {-1, 1, 0, w}, {-1, 0, 0, 1}, {-1, -1, 0, w},
                              {0, -1, 0, 1}},
                             {0, 0, 0, 1, 1, 2, 2, 3, 3, 3}, 3, 1);
    // The pitch starts at -1 so that the expected 0 must have been written by the call.
    double K[3], u[3], v[3], r = 0, theta = 0, pitch = -1;
    ASSERT_EQ(0, ap_CheckNbcHelical(&kTol, arc.get(), K, u, v, &r, &theta, &pitch)) << TopError().comment;
    EXPECT_NEAR(1.0, r, 1e-9);
    // The arc covers three quarters of the circumference. An end angle of 1.5 pi adds no turn and
    // one of -pi / 2 adds one, and both end at 1.5 pi.
    EXPECT_NEAR(1.5 * M_PI, theta, 1e-6);
    EXPECT_NEAR(0.0, pitch, 1e-9);
}

TEST_F(HelixData, StraightLineHasNoCurvature)
{
    CurvePtr line = MakeCurve(2, {{0, 0, 0, 1}, {1, 2, 3, 1}}, {0, 0, 1, 1});
    double K[3], u[3], v[3], r = 0, theta = 0, pitch = 0;
    // No sample yields a vector, so fewer than three directions remain and the first error code
    // results.
    EXPECT_EQ(1, ap_CheckNbcHelical(&kTol, line.get(), K, u, v, &r, &theta, &pitch));
    EXPECT_EQ("internal error", TopError().comment);
    double adVec[3];
    EXPECT_EQ(-1, nwGetCvt(&kTol, 0.5, line.get(), adVec));
}

// The radius-of-curvature vector of the unit circle points to its centre.
TEST_F(HelixData, CurvatureVectorOfCircle)
{
    const double w = std::sqrt(0.5);
    CurvePtr arc = MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, w}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    double adVec[3];
    ASSERT_EQ(0, nwGetCvt(&kTol, 0.0, arc.get(), adVec));
    // The vector runs from the curve point to the centre, with the radius as its length.
    ExpectNear3({-1, 0, 0}, adVec, 1e-12);
    ASSERT_EQ(0, nwGetCvt(&kTol, 1.0, arc.get(), adVec));
    ExpectNear3({0, -1, 0}, adVec, 1e-12);
}

} // namespace
