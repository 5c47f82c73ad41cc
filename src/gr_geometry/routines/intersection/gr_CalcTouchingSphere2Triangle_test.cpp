#include "gr_geometry/routines/intersection/gr_CalcTouchingSphere2Triangle.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol = 1e-10;
const double V0[3] = {0, 0, 0}, V1[3] = {2, 0, 0}, V2[3] = {0, 2, 0};

double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

TEST(TouchingSphere, HandWorkedSpheres)
{
    const struct {
        const char* acName;
        double adP[3], adN[3];
        double dR, adM[3], adT[3];
    } aCases[] = {
        // Straight down onto the interior from height 2: r = h / 2.
        {"plane inside", {0.5, 0.5, 2}, {0, 0, -3}, 1.0, {0.5, 0.5, 1}, {0.5, 0.5, 0}},
        // The plane's point (1, -1, 0) is outside: edge V0V1 at its foot
        // (1, 0, 0) gives r = 1; the other edges end at vertices, r = 1.5.
        {"edge interior", {1, -1, 1}, {0, 0, -1}, 1.0, {1, -1, 0}, {1, 0, 0}},
        // Beyond V1: two edges clamp to V1 with r = 9/8; the first is kept.
        {"clamped to a vertex", {3, 0.5, 1}, {0, 0, -1}, 1.125, {3, 0.5, -0.125}, {2, 0, 0}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.acName);
        double dR = 0.0, adM[3], adT[3];
        ASSERT_EQ(0, gr_CalcTouchingSphere2Triangle(kTol, 10.0, c.adP, c.adN, V0, V1, V2, &dR, adM, adT));
        EXPECT_NEAR(c.dR, dR, 1e-12);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.adM[k], adM[k], 1e-12);
            EXPECT_NEAR(c.adT[k], adT[k], 1e-12);
        }
        // The sphere passes through P and the touching point.
        EXPECT_NEAR(dR, Dist(adM, c.adP), 1e-12);
        EXPECT_NEAR(dR, Dist(adM, adT), 1e-12);
    }
}

TEST(TouchingSphere, ObliqueRayAtAnEdgeGivesASphereThroughPAndTheEdge)
{
    // The ray leans along edge V0V1, beyond the angle limit: the point on
    // the edge comes from the crossing with the plane across the ray.
    const double P[3] = {0, -1, 1}, N[3] = {1, 0, -1};
    double dR = 0.0, adM[3], adT[3];
    ASSERT_EQ(0, gr_CalcTouchingSphere2Triangle(kTol, 10.0, P, N, V0, V1, V2, &dR, adM, adT));
    // Q = X + |P - X| along the edge with X = (-1, 0, 0).
    EXPECT_NEAR(std::sqrt(3.0) - 1.0, adT[0], 1e-12);
    EXPECT_NEAR(0.0, adT[1], 1e-12);
    EXPECT_NEAR(0.0, adT[2], 1e-12);
    EXPECT_NEAR(dR, Dist(adM, P), 1e-12);
    EXPECT_NEAR(dR, Dist(adM, adT), 1e-12);
    // The centre lies on the ray.
    EXPECT_NEAR(adM[0] - P[0], -(adM[2] - P[2]), 1e-12);
    EXPECT_NEAR(adM[1], P[1], 1e-12);
}

TEST(TouchingSphere, NoSphereCases)
{
    QrvErrorLogScope zLog;
    const double P[3] = {0.5, 0.5, 2}, Up[3] = {0, 0, 1}, Down[3] = {0, 0, -1}, Zero[3] = {0, 0, 0};
    const double W[3] = {4, 0, 0};
    double dR = -5.0;
    EXPECT_EQ(-1, gr_CalcTouchingSphere2Triangle(kTol, 10.0, P, Up, V0, V1, V2, &dR, nullptr, nullptr));
    EXPECT_EQ(-2, gr_CalcTouchingSphere2Triangle(kTol, 10.0, P, Down, V0, V1, W, &dR, nullptr, nullptr));
    EXPECT_EQ(1, gr_CalcTouchingSphere2Triangle(kTol, 10.0, P, Zero, V0, V1, V2, &dR, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("gr_CalcTouchingSphere2Triangle", "0 normal vector"));
    EXPECT_EQ(1, gr_CalcTouchingSphere2Triangle(kTol, 10.0, nullptr, Down, V0, V1, V2, &dR, nullptr, nullptr));
    EXPECT_EQ(-5.0, dR);
}

} // namespace
