// Largest gap between two surfaces along a curve, on planes.
#include "vuq_geometry/check/gm_CheckUvCurveMaxGap.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// The x axis from 0 to 1 lies on z = 0; z = 0.1 x is 0.1 x / sqrt(1.01)
// away from it, most at x = 1.
TEST(CheckUvCurveMaxGap, TiltedPlanePartsMostAtTheFarEnd)
{
    geotest::SurfacePtr pzFlat = geotest::Plane({-1, -1, 0}, {3, 0, 0}, {0, 2, 0});
    geotest::SurfacePtr pzTilted = geotest::Plane({-1, -1, -0.1}, {3, 0, 0.3}, {0, 2, 0});
    geotest::CurvePtr pzCurve = geotest::Line({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(pzFlat && pzTilted && pzCurve);
    struct Case {
        const char* acName;
        const double* adStart1;
        const double* adStart2;
    };
    const double adUv1[2] = {1.0 / 3, 0.5}, adUv2[2] = {1.0 / 3, 0.5};
    for (const Case& c : {Case{"from the start pair", adUv1, adUv2}, Case{"searched", nullptr, nullptr}}) {
        SCOPED_TRACE(c.acName);
        double dGap = -1.0, dAt = -1.0;
        ASSERT_EQ(0, gm_CheckUvCurveMaxGap(kTol, 0.01, pzCurve.get(), pzFlat.get(), pzTilted.get(), c.adStart1,
                                           c.adStart2, &dGap, &dAt));
        EXPECT_NEAR(0.1 / std::sqrt(1.01), dGap, 1e-6);
        EXPECT_NEAR(1.0, dAt, 1e-12);
    }
    double dGap = -1.0;
    EXPECT_EQ(0, gm_CheckUvCurveMaxGap(kTol, 0.01, pzCurve.get(), pzFlat.get(), pzFlat.get(), nullptr, nullptr, &dGap,
                                       nullptr));
    EXPECT_NEAR(0.0, dGap, 1e-9);
    EXPECT_EQ(1, gm_CheckUvCurveMaxGap(kTol, 0.01, pzCurve.get(), pzFlat.get(), nullptr, nullptr, nullptr, &dGap,
                                       nullptr));
}

} // namespace
