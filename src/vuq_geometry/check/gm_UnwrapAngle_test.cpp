#include "vuq_geometry/check/gm_UnwrapAngle.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kWindow = 1.5 * M_PI, kRestart = 4 * M_PI;

// A walk round the axis past the seam keeps going up; a walk that has not
// started takes the first angle as it is.
TEST(UnwrapAngle, FollowsTheWalkAcrossTheSeam)
{
    double cur = -kRestart, lo = 4 * M_PI, hi = -4 * M_PI;
    const double aRaw[] = {3.0, -3.0, -2.0, -0.5, 1.0, 2.5, -3.1};
    const double aWant[] = {3.0,           2 * M_PI - 3.0, 2 * M_PI - 2.0, 2 * M_PI - 0.5,
                            2 * M_PI + 1.0, 2 * M_PI + 2.5, 4 * M_PI - 3.1};
    for (size_t i = 0; i < 7; ++i) {
        ASSERT_EQ(0, gm_UnwrapAngle(1e-12, kRestart, kWindow, aRaw[i], &cur, &lo, &hi));
        EXPECT_NEAR(aWant[i], cur, 1e-12) << i;
    }
    EXPECT_NEAR(3.0, lo, 1e-12);
    EXPECT_NEAR(4 * M_PI - 3.1, hi, 1e-12);
}

// A jump of more than a quarter turn inside the window goes to the side of
// the range walked so far.
TEST(UnwrapAngle, NearerTheRangeInsideAWideWindow)
{
    double cur = 0.0, lo = -0.1, hi = 0.1;
    ASSERT_EQ(0, gm_UnwrapAngle(1e-12, kRestart, kWindow, 1.4 * M_PI, &cur, &lo, &hi));
    EXPECT_NEAR(-0.6 * M_PI, cur, 1e-12);
    EXPECT_NEAR(-0.6 * M_PI, lo, 1e-12);
    EXPECT_NEAR(0.1, hi, 1e-12);
    QrvErrorLogScope log;
    EXPECT_EQ(1, gm_UnwrapAngle(1e-12, kRestart, kWindow, 0.0, nullptr, &lo, &hi));
}

} // namespace
