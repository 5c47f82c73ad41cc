// Largest curvature of curves with known curvature.
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

TEST(CalcNbcMaxCurvature, CircularArcsHaveOneOverTheirRadius)
{
    for (const double r : {0.005, 2.0}) {
        SCOPED_TRACE(r);
        geotest::CurvePtr pz = geotest::Arc({1, 1, 0}, r, 0, 1.5 * M_PI, 3);
        ASSERT_TRUE(pz);
        double dK = -1.0, dT = -1.0;
        ASSERT_EQ(0, gm_CalcNbcMaxCurvature(kTol, pz.get(), 0.0, &dK, &dT));
        EXPECT_NEAR(1.0 / r, dK, 1e-6 / r);
        EXPECT_GE(dT, 0.0);
        EXPECT_LE(dT, 1.0);
    }
}

TEST(CalcNbcMaxCurvature, LineHasNoneAtItsStart)
{
    const double ad[8] = {0, 0, 0, 1, 3, 4, 0, 1};
    const double adKnot[4] = {2, 2, 5, 5};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 3, 0, &pz));
    double dK = -1.0, dT = -1.0;
    EXPECT_EQ(0, gm_CalcNbcMaxCurvature(kTol, pz, 0.0, &dK, &dT));
    EXPECT_EQ(0.0, dK);
    EXPECT_EQ(2.0, dT);
    EXPECT_EQ(0, gm_CalcNbcMaxCurvature(kTol, pz, 0.0, nullptr, nullptr));
    nwFreNbs(&pz);
    EXPECT_EQ(1, gm_CalcNbcMaxCurvature(kTol, nullptr, 0.0, &dK, &dT));
}

// The parabola y = x^2 as a degree-2 Bezier: curvature 2 / (1 + 4 x^2)^1.5,
// 2 at its vertex (s = 0.5), which the samples (thirds, then ninths of the
// bracket [0, 2/3]) only come near: 1.861 at s = 4/9.
TEST(CalcNbcMaxCurvature, ParabolaPeaksAtItsVertex)
{
    // x = -1 + 2s, y = x^2: control points (-1, 1), (0, -1), (1, 1).
    const double ad[12] = {-1, 1, 0, 1, 0, -1, 0, 1, 1, 1, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pz));
    double dK = -1.0, dT = -1.0;
    EXPECT_EQ(0, gm_CalcNbcMaxCurvature(kTol, pz, 0.0, &dK, &dT));
    EXPECT_NEAR(2.0 / std::pow(1.0 + 4.0 / 81.0, 1.5), dK, 1e-9);
    EXPECT_NEAR(4.0 / 9.0, dT, 1e-12);
    nwFreNbs(&pz);
}

} // namespace
