// A guessed point moved onto two planes: onto their common line when they
// cross, none when they are parallel.
#include "vuq_intersect/surface_surface/int_SsiRefineInitialPoint.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

TEST(SsiRefineInitialPoint, AGuessGoesOntoTheCommonLine)
{
    // z = 0 over [-2, 2]^2 and x = 1 over y, z in [-2, 2].
    const geotest::SurfacePtr pzA = geotest::Plane({-2, -2, 0}, {4, 0, 0}, {0, 4, 0});
    const geotest::SurfacePtr pzB = geotest::Plane({1, -2, -2}, {0, 4, 0}, {0, 0, 4});
    const double adGuess[3] = {1.2, 0.5, 0.3};
    // Both planes start at -2 and span 4 units, so a coordinate c has the parameter (c + 2) / 4; A
    // takes x and y, B takes y and z.
    double adUv[4] = {(1.2 + 2) / 4, (0.5 + 2) / 4, (0.5 + 2) / 4, (0.3 + 2) / 4};
    double adPoint[3] = {9, 9, 9};
    ASSERT_EQ(0, int_SsiRefineInitialPoint(kTol, adGuess, pzA.get(), pzB.get(), adUv, 0.01,
                                           std::numeric_limits<double>::infinity(), adPoint));
    EXPECT_NEAR(1.0, adPoint[0], 1e-6);
    EXPECT_NEAR(0.0, adPoint[2], 1e-6);
    // x = 1 gives (1 + 2) / 4 on A and z = 0 gives (0 + 2) / 4 on B.
    EXPECT_NEAR(0.75, adUv[0], 1e-6);
    EXPECT_NEAR(0.5, adUv[3], 1e-6);
}

TEST(SsiRefineInitialPoint, ParallelPlanesHaveNoCommonPoint)
{
    const geotest::SurfacePtr pzA = geotest::Plane({-2, -2, 0}, {4, 0, 0}, {0, 4, 0});
    const geotest::SurfacePtr pzB = geotest::Plane({-2, -2, 1}, {4, 0, 0}, {0, 4, 0});
    // The guess lies 0.5 from each plane, far more than the 0.01 up to which the tolerance may
    // grow, so the retries fail too.
    const double adGuess[3] = {0, 0, 0.5};
    double adUv[4] = {0.5, 0.5, 0.5, 0.5};
    double adPoint[3] = {9, 9, 9};
    EXPECT_EQ(1, int_SsiRefineInitialPoint(kTol, adGuess, pzA.get(), pzB.get(), adUv, 0.01,
                                           std::numeric_limits<double>::infinity(), adPoint));
    // The marker 9 and the start 0.5 are still there because a failed search writes nothing back.
    EXPECT_EQ(9.0, adPoint[0]);
    EXPECT_EQ(0.5, adUv[0]);
    EXPECT_EQ(1, int_SsiRefineInitialPoint(kTol, adGuess, nullptr, pzB.get(), adUv, 0.01, 1.0, adPoint));
}

} // namespace
