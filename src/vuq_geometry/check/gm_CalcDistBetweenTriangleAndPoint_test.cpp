// Point-to-triangle distances worked by hand: a foot inside with its
// interpolated (u, v), feet on an edge and at a corner, a collapsed
// triangle measured by its edges, and the near flag; and point boxes.
#include "vuq_geometry/check/gm_CalcDistBetweenTriangleAndPoint.h"

#include "vuq_geometry/check/gm_CalcMMBoxFromPolygon.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};
// Corner values (u, v) at p0, p1, p2.
const double kUvs[6] = {10, 20, 12, 20, 10, 24};

struct Case {
    const char* name;
    std::array<double, 9> tri;
    std::array<double, 3> p;
    double dist;
    std::array<double, 3> foot;
    std::array<double, 2> uv;
};

TEST(PointTriangleDistance, HandWorkedFeet)
{
    const std::array<double, 9> kRight = {0, 0, 0, 2, 0, 0, 0, 2, 0};
    const Case aCase[] = {
        // (0.5, 0.5) is a quarter along each leg: u 10 + 0.25 x 2, v 20 + 0.25 x 4.
        {"above the inside", kRight, {0.5, 0.5, 3}, 3, {0.5, 0.5, 0}, {10.5, 21}},
        {"below the inside", kRight, {0.5, 0.5, -3}, 3, {0.5, 0.5, 0}, {10.5, 21}},
        {"beyond the long edge", kRight, {2, 2, 0}, std::sqrt(2.0), {1, 1, 0}, {11, 22}},
        {"beyond a corner", kRight, {3, -1, 0}, std::sqrt(2.0), {2, 0, 0}, {12, 20}},
        {"beside the first leg", kRight, {1, -2, 0}, 2, {1, 0, 0}, {11, 20}},
        // p1 = p0: the edges p0-p2 and p1-p2 coincide; the first wins.
        {"collapsed corner", {0, 0, 0, 0, 0, 0, 0, 2, 0}, {1, 1, 0}, 1, {0, 1, 0}, {10, 22}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        double d = -1, adFoot[3] = {-9, -9, -9}, adUv[2] = {-9, -9};
        ASSERT_EQ(0, gm_CalcDistBetweenTriangleAndPoint(kTol, c.tri.data(), kUvs, c.p.data(), adFoot, adUv, &d));
        EXPECT_NEAR(c.dist, d, 1e-12);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.foot[k], adFoot[k], 1e-12) << k;
        EXPECT_NEAR(c.uv[0], adUv[0], 1e-12);
        EXPECT_NEAR(c.uv[1], adUv[1], 1e-12);
    }
}

TEST(PointTriangleDistance, NearFlagAndRequiredOutputs)
{
    QrvErrorLogScope zLog;
    const double adTri[9] = {0, 0, 0, 2, 0, 0, 0, 2, 0}, adP[3] = {0.5, 0.5, 3};
    int bNear = -1;
    double d = 0;
    ASSERT_EQ(0, gm_CalcDistBetweenTriangleAndPoint2(kTol, 3.5, adTri, nullptr, adP, &bNear, nullptr, nullptr, &d));
    EXPECT_EQ(1, bNear);
    ASSERT_EQ(0, gm_CalcDistBetweenTriangleAndPoint2(kTol, 2.5, adTri, nullptr, adP, &bNear, nullptr, nullptr, &d));
    EXPECT_EQ(0, bNear);
    EXPECT_EQ(1, gm_CalcDistBetweenTriangleAndPoint2(kTol, 2.5, adTri, nullptr, adP, &bNear, nullptr, nullptr,
                                                     nullptr));
    EXPECT_EQ(2, gm_CalcDistBetweenTriangleAndPoint2(kTol, 0.0, adTri, nullptr, adP, nullptr, nullptr, nullptr, &d));
    double adUv[2];
    EXPECT_EQ(3, gm_CalcDistBetweenTriangleAndPoint(kTol, adTri, nullptr, adP, nullptr, adUv, &d));
}

TEST(PointBox, MinimaThenMaxima)
{
    const double adPoints[9] = {1, -2, 3, -4, 5, 0, 2, 2, 7};
    double adBox[6] = {};
    ASSERT_EQ(0, gm_CalcMMBoxFromPolygon(3, adPoints, adBox));
    const std::array<double, 6> aWant = {-4, -2, 0, 2, 5, 7};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(aWant[k], adBox[k]) << k;
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, gm_CalcMMBoxFromPolygon(3, adPoints, nullptr));
    EXPECT_EQ(2, gm_CalcMMBoxFromPolygon(0, adPoints, adBox));
    EXPECT_TRUE(zLog.Has("gm_CalcMMBoxFromPolygon", "no vertex"));
}

} // namespace
