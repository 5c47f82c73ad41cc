// A UV point brought into the parameter range: clamped in an open or
// closed direction, moved by whole periods in a periodic one.
#include "vuq_uv/range_gap/ax_ShutUvParamIntoSurfRange.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the table: the flag to set, the point given and the point expected back.
struct ShutCase {
    const char* acName;
    int iUClosed;  // u flag of the cylinder over [0, 1] x [0, 1]
    double u, v;
    double uWant, vWant;
};

class ShutUvTest : public ::testing::TestWithParam<ShutCase> {};

TEST_P(ShutUvTest, Cylinder)
{
    const ShutCase& z = GetParam();
    geotest::SurfacePtr pz = geotest::FullCylinder({0, 0, 0}, 1.0, 0.0, 3.0);
    ASSERT_NE(nullptr, pz);
    // The flag is set on the record itself, so one kind of cylinder serves as open (0), closed (1)
    // and periodic (2) in u, while v stays as built.
    pz->uclsflg = z.iUClosed;
    double adUv[2] = {z.u, z.v};
    ASSERT_EQ(0, ax_ShutUvParamIntoSurfRange(pz.get(), adUv));
    EXPECT_NEAR(z.uWant, adUv[0], 1e-12);
    EXPECT_NEAR(z.vWant, adUv[1], 1e-12);
}

// The v values 1.5 and -1.0 are expected at the ends 1.0 and 0.0, so v is clamped even while u
// moves by a period. The seam row checks that u = 1.0 is not folded to 0.
INSTANTIATE_TEST_SUITE_P(
    Points, ShutUvTest,
    ::testing::Values(ShutCase{"InsideStays", 2, 0.25, 0.5, 0.25, 0.5},
                      ShutCase{"PeriodicAboveMovesBack", 2, 1.25, 1.5, 0.25, 1.0},
                      ShutCase{"PeriodicBelowMovesUp", 2, -0.25, -1.0, 0.75, 0.0},
                      ShutCase{"PeriodicSeveralPeriods", 2, 3.625, 0.5, 0.625, 0.5},
                      ShutCase{"PeriodicOnTheSeamStays", 2, 1.0, 0.5, 1.0, 0.5},
                      ShutCase{"ClosedIsClamped", 1, 1.25, 0.5, 1.0, 0.5},
                      ShutCase{"OpenIsClamped", 0, -0.25, 0.5, 0.0, 0.5}),
    [](const ::testing::TestParamInfo<ShutCase>& info) { return std::string(info.param.acName); });

TEST(ShutUvNullTest, Codes)
{
    // The second call needs a real surface, since the surface is tested before the point.
    geotest::SurfacePtr pz = geotest::FullCylinder({0, 0, 0}, 1.0, 0.0, 3.0);
    double adUv[2] = {0, 0};
    EXPECT_EQ(1, ax_ShutUvParamIntoSurfRange(nullptr, adUv));
    EXPECT_EQ(2, ax_ShutUvParamIntoSurfRange(pz.get(), nullptr));
}

} // namespace
