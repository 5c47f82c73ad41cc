// Algebraic least-squares spheres and circles through points, on points
// placed on known spheres and circles and on degenerate sets.
#include "vuq_geometry/check/curve/gm_CalcCircleFromPoints.h"
#include "vuq_geometry/check/curve/gm_CalcSphereFromPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

TEST(PointFitTest, SphereThroughPointsOfAKnownSphere)
{
    // Radius 2 about (1, 2, 3): four points on axes through the centre,
    // then twelve spread over the sphere.
    const double c[3] = {1, 2, 3};
    std::vector<double> v = {3, 2, 3, 1, 4, 3, 1, 2, 5, -1, 2, 3};
    double adCentre[3] = {0, 0, 0}, r = 0;
    ASSERT_EQ(0, gm_CalcSphereFromPoints(kTol, 4, v.data(), adCentre, &r));
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(c[k], adCentre[k], 1e-12);
    EXPECT_NEAR(2.0, r, 1e-12);
    v.clear();
    for (int i = 0; i < 12; ++i) {
        const double th = 0.3 + 0.5 * i, ph = -1.2 + 0.2 * i;
        v.insert(v.end(), {c[0] + 2 * std::cos(ph) * std::cos(th), c[1] + 2 * std::cos(ph) * std::sin(th),
                           c[2] + 2 * std::sin(ph)});
    }
    ASSERT_EQ(0, gm_CalcSphereFromPoints(kTol, 12, v.data(), adCentre, &r));
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(c[k], adCentre[k], 1e-10);
    EXPECT_NEAR(2.0, r, 1e-10);
}

TEST(PointFitTest, SphereRefusals)
{
    const double adFlat[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    double adCentre[3] = {7, 7, 7}, r = 7;
    EXPECT_EQ(1, gm_CalcSphereFromPoints(kTol, 3, adFlat, adCentre, &r));
    EXPECT_EQ(2, gm_CalcSphereFromPoints(kTol, 4, adFlat, nullptr, &r));
    // Coplanar points: the normal matrix is singular.
    EXPECT_EQ(11, gm_CalcSphereFromPoints(kTol, 4, adFlat, adCentre, &r));
    EXPECT_EQ(7, adCentre[0]);
    EXPECT_EQ(7, r);
}

TEST(PointFitTest, CircleThroughPlanePoints)
{
    struct Case {
        const char* acName;
        std::vector<double> v;
        int iRc;
        double cx, cy, r;
    };
    const double s = std::sqrt(0.5);
    const Case aCase[] = {
        {"three points of the unit circle about (2, -1)", {3, -1, 2, 0, 1, -1}, 0, 2, -1, 1},
        {"five points of the circle of radius 3 about the origin",
         {3, 0, 3 * s, 3 * s, 0, 3, -3 * s, 3 * s, -3, 0},
         0,
         0,
         0,
         3},
        // The residuals of x^2 + y^2 + D x + E y + F; worked by hand for the
        // square (+-1, 0), (0, +-1) and the point (0, 0): centre 0, F
        // -4/5, so radius sqrt(4/5).
        {"a square and its centre", {1, 0, 0, 1, -1, 0, 0, -1, 0, 0}, 0, 0, 0, std::sqrt(0.8)},
        {"collinear", {0, 0, 1, 1, 2, 2}, -1, 7, 7, 7},
        {"two points", {0, 0, 1, 1}, 1, 7, 7, 7},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double adCentre[2] = {7, 7}, r = 7;
        const int n = static_cast<int>(c.v.size() / 2);
        ASSERT_EQ(c.iRc, gm_CalcCircleFromPoints(kTol, n, c.v.data(), adCentre, &r));
        EXPECT_NEAR(c.cx, adCentre[0], 1e-12);
        EXPECT_NEAR(c.cy, adCentre[1], 1e-12);
        EXPECT_NEAR(c.r, r, 1e-12);
    }
}

} // namespace
