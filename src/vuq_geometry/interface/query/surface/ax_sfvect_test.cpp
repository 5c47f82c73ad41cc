// A surface point with both partials against a plane worked by hand: the
// v partial must come back, not only the u one.
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

namespace {

const double kTol[2] = {1e-6, 1e-12};

TEST(SurfaceVector, APlaneGivesItsPointAndBothPartials)
{
    // o + u (2, 0, 0) + v (0, 3, 1)
    const geotest::SurfacePtr pz = geotest::Plane({1, 1, 0}, {2, 0, 0}, {0, 3, 1});
    ASSERT_NE(nullptr, pz);
    double adPoint[3] = {}, adDu[3] = {}, adDv[3] = {};
    ASSERT_EQ(0, ax_sfvect(kTol, 1, 0.25, 0.5, pz.get(), adPoint, adDu, adDv));
    const double adWantPoint[3] = {1.5, 2.5, 0.5};
    const double adWantDu[3] = {2, 0, 0};
    const double adWantDv[3] = {0, 3, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(adWantPoint[k], adPoint[k], 1e-12) << k;
        EXPECT_NEAR(adWantDu[k], adDu[k], 1e-12) << k;
        EXPECT_NEAR(adWantDv[k], adDv[k], 1e-12) << k;
    }
    double adOnly[3] = {};
    ASSERT_EQ(0, ax_sfvect(kTol, 0, 1, 1, pz.get(), adOnly, nullptr, nullptr));
    EXPECT_NEAR(3.0, adOnly[0], 1e-12);
    EXPECT_NEAR(4.0, adOnly[1], 1e-12);
    EXPECT_NEAR(1.0, adOnly[2], 1e-12);
    EXPECT_EQ(2, ax_sfvect(kTol, 2, 0, 0, pz.get(), adOnly, nullptr, nullptr));
    EXPECT_EQ(1, ax_sfvect(kTol, 0, 0, 0, nullptr, adOnly, nullptr, nullptr));
}

} // namespace
