// Plane and axis frame coordinates worked by hand, and the line distances
// of the geometry layer on lines, segments and straight curves.
#include "vuq_geometry/check/gm_PntInPln.h"

#include "vuq_geometry/check/gm_CalcDistBetweenTwoLines.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol = 1e-10;
const double kCalcTol[3] = {1e-6, 1e-12, 1e-4};

TEST(PlaneFrameCoordinates, PlaneCoordinatesRoundTrip)
{
    const double adO[3] = {1, 2, 3};
    const double r = 1.0 / std::sqrt(2.0);
    const double adU[3] = {r, r, 0}, adV[3] = {-r, r, 0};
    double u = -1, v = -1, adP[3];
    ASSERT_EQ(0, gm_PntInPln(adO, adO, adU, adV, &u, &v));
    EXPECT_EQ(0.0, u);
    EXPECT_EQ(0.0, v);
    ASSERT_EQ(0, gm_PntOnPlnByUV(adO, adU, adV, 2, 3, adP));
    EXPECT_NEAR(1 + 2 * r - 3 * r, adP[0], 1e-12);
    EXPECT_NEAR(2 + 2 * r + 3 * r, adP[1], 1e-12);
    EXPECT_NEAR(3.0, adP[2], 1e-12);
    ASSERT_EQ(0, gm_PntInPln(adP, adO, adU, adV, &u, &v));
    EXPECT_NEAR(2.0, u, 1e-12);
    EXPECT_NEAR(3.0, v, 1e-12);
    // Off the plane the height is simply dropped.
    adP[2] += 7.0;
    ASSERT_EQ(0, gm_PntInPln(adP, adO, adU, adV, &u, &v));
    EXPECT_NEAR(2.0, u, 1e-12);
    EXPECT_NEAR(3.0, v, 1e-12);
    EXPECT_EQ(1, gm_PntInPln(adP, adO, adU, adV, nullptr, &v));
    EXPECT_EQ(1, gm_PntOnPlnByUV(adO, nullptr, adV, 2, 3, adP));
}

struct AxisCase {
    const char* name;
    double p[3];
    int rc;
    double height, azimuth, axisAngle;
};

// Axis frame at (1, 1, 1) with axis +y and reference direction +z, so that
// N x U = +x.
TEST(PlaneFrameCoordinates, HeightAzimuthAndAngleFromTheAxis)
{
    const double adO[3] = {1, 1, 1}, adU[3] = {0, 0, 2}, adN[3] = {0, 1, 0};
    const double kPi = M_PI;
    const AxisCase aCase[] = {
        {"along U", {1, 1, 2}, 0, 0, 0, kPi / 2},
        {"along N x U", {2, 1, 1}, 0, 0, kPi / 2, kPi / 2},
        {"against N x U", {0, 1, 1}, 0, 0, 3 * kPi / 2, kPi / 2},
        {"against U, above", {1, 4, 0}, 0, 3, kPi, std::atan2(1.0, 3.0)},
        {"below, between", {3, -1, 3}, 0, -2, kPi / 4, kPi - std::atan2(std::sqrt(8.0), 2.0)},
        {"on the axis", {1, 6, 1}, 3, 5, -9, 0},
        {"the origin", {1, 1, 1}, 3, 0, -9, 0},
    };
    for (const AxisCase& c : aCase) {
        SCOPED_TRACE(c.name);
        QrvErrorLogScope zLog;
        double h = -9, a = -9;
        EXPECT_EQ(c.rc, gm_PntInCon(kTol, c.p, adO, adU, adN, &h, &a));
        EXPECT_NEAR(c.height, h, 1e-12);
        EXPECT_NEAR(c.azimuth, a, 1e-12);
        double h2 = -9, a2 = -9;
        EXPECT_EQ(c.rc, gm_PntInCon2(kTol, c.p, adO, adU, adN, &h2, &a2));
        EXPECT_EQ(h, h2);
        EXPECT_EQ(a, a2);
        double a3 = -9, dAxis = -9;
        EXPECT_EQ(c.rc, gm_PntAnglesAboutAxis(kTol, c.p, adO, adU, adN, &a3, &dAxis));
        EXPECT_NEAR(c.axisAngle, dAxis, 1e-12);
        EXPECT_EQ(a, a3);
    }
    EXPECT_EQ(1, gm_PntInCon(kTol, nullptr, adO, adU, adN, nullptr, nullptr));
    // U along the axis leaves no direction to measure from.
    double h = 0, a = 0;
    const double adP[3] = {2, 1, 1};
    EXPECT_EQ(3, gm_PntInCon(kTol, adP, adO, adN, adN, &h, &a));
}

TEST(LineDistances, LinesSegmentsAndStraightCurves)
{
    QrvErrorLogScope zLog;
    // The x axis and the line through (0, 1, 1) along z: nearest at
    // (0, 0, 0) and (0, 1, 0), the second at t = -1/3 of its vector (0, 0, 3).
    const double adP1[3] = {0, 0, 0}, adD1[3] = {2, 0, 0}, adP2[3] = {0, 1, 1}, adD2[3] = {0, 0, 3};
    int bPar = -1;
    double t1 = 0, t2 = 0, d = 0, adQ1[3], adQ2[3];
    ASSERT_EQ(0, gm_CalcDistBetweenTwoInfLines(kTol, adP1, adD1, adP2, adD2, &bPar, &t1, &t2, adQ1, adQ2, &d));
    EXPECT_EQ(0, bPar);
    EXPECT_NEAR(0.0, t1, 1e-12);
    EXPECT_NEAR(-1.0 / 3, t2, 1e-12);
    EXPECT_NEAR(1.0, d, 1e-12);
    EXPECT_NEAR(1.0, adQ2[1], 1e-12);
    EXPECT_NEAR(0.0, adQ2[2], 1e-12);
    const double adPar[3] = {1, 2, 0}, adDPar[3] = {4, 0, 0}, adZero[3] = {0, 0, 1e-12};
    ASSERT_EQ(0, gm_CalcDistBetweenTwoInfLines(kTol, adP1, adD1, adPar, adDPar, &bPar, nullptr, nullptr, nullptr,
                                               nullptr, &d));
    EXPECT_EQ(1, bPar);
    EXPECT_NEAR(2.0, d, 1e-12);
    EXPECT_EQ(1, gm_CalcDistBetweenTwoInfLines(kTol, adP1, adZero, adP2, adD2, &bPar, nullptr, nullptr, nullptr,
                                               nullptr, &d));
    EXPECT_TRUE(zLog.Has("gr_CalcDistBetweenTwoInfLines", "adVec0 is too small"));
    EXPECT_EQ(2, gm_CalcDistBetweenTwoInfLines(kTol, adP1, adD1, adP2, adZero, &bPar, nullptr, nullptr, nullptr,
                                               nullptr, &d));
    EXPECT_TRUE(zLog.Has("gr_CalcDistBetweenTwoInfLines", "adVec1 is too small"));

    // (0,0,0)-(1,0,0) against (2,1,0)-(2,3,0): from the end of one to the
    // start of the other.
    const double adA1[3] = {0, 0, 0}, adB1[3] = {1, 0, 0}, adA2[3] = {2, 1, 0}, adB2[3] = {2, 3, 0};
    double s = -1, t = -1;
    ASSERT_EQ(0, gm_CalcDistBetweenTwoSegments(kTol, adA1, adB1, adA2, adB2, &s, &t, adQ1, adQ2, &d));
    EXPECT_NEAR(1.0, s, 1e-12);
    EXPECT_NEAR(0.0, t, 1e-12);
    EXPECT_NEAR(std::sqrt(2.0), d, 1e-12);
    const double adVecA[3] = {1, 0, 0}, adVecB[3] = {0, 2, 0};
    double s2 = -1, t2b = -1, d2 = 0;
    ASSERT_EQ(0, gm_CalcDistBetweenTwoLines2(kCalcTol, adA1, adVecA, adA2, adVecB, &s2, &t2b, &d2, adQ1, adQ2));
    EXPECT_EQ(s, s2);
    EXPECT_EQ(t, t2b);
    EXPECT_EQ(d, d2);

    // The infinite x axis against the segment (5,1,0)-(5,3,0).
    const double adS0[3] = {5, 1, 0}, adS1[3] = {5, 3, 0};
    ASSERT_EQ(0, gm_CalcDistInfLineToSegment(kTol, adP1, adVecA, adS0, adS1, &t, &s, adQ1, adQ2, &d));
    EXPECT_NEAR(5.0, t, 1e-12);
    EXPECT_NEAR(0.0, s, 1e-12);
    EXPECT_NEAR(1.0, d, 1e-12);
    EXPECT_EQ(1, gm_CalcDistInfLineToSegment(kTol, adP1, adZero, adS0, adS1, &t, &s, adQ1, adQ2, &d));

    // Straight curves: the x axis over [0, 4] and the line x = 1, z = 2 from
    // y = -1 to 3, both over [0, 1]: nearest at a quarter of each.
    const geotest::CurvePtr pC1 = geotest::Line({0, 0, 0}, {4, 0, 0});
    const geotest::CurvePtr pC2 = geotest::Line({1, -1, 2}, {1, 3, 2});
    ASSERT_EQ(0, gm_CalcDistBetweenTwoLines(kCalcTol, pC1.get(), pC2.get(), &t1, &t2, &d));
    EXPECT_NEAR(0.25, t1, 1e-9);
    EXPECT_NEAR(0.25, t2, 1e-9);
    EXPECT_NEAR(2.0, d, 1e-12);
    // An arc is not straight: the middle of its chord, nearest to a line
    // rising below it, is not on it.
    const geotest::CurvePtr pArc = geotest::Arc({0, 0, 5}, 1.0, 0.0, M_PI / 2, 1);
    const geotest::CurvePtr pRise = geotest::Line({0.5, 0.5, 0}, {0.5, 0.5, 4});
    EXPECT_EQ(22, gm_CalcDistBetweenTwoLines(kCalcTol, pArc.get(), pRise.get(), &t1, &t2, &d));
    EXPECT_TRUE(zLog.Has("gr_CalcDistBetweenTwoLines", "sample point on the line is not on the curve"));
}

} // namespace
