// The boundary flag of a 3D curve on a surface: the side it runs along,
// whole or in part, in either sense.
#include "vuq_geometry/check/mcCkBdTl2.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/check/gm_SearchBoundary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The plane test passes the last entry, 1e-3, as dTol.
const double kTol[3] = {1e-5, 1e-10, 1e-3};

struct BoundaryCase {
    const char* acName;
    geotest::Point3 a, b;
    int iFlag;
};

class BoundaryFlagOf3DCurveTest : public ::testing::TestWithParam<BoundaryCase> {};

// The plane x = 10 u, y = 10 v: v-min is y = 0, u-max is x = 10.
TEST_P(BoundaryFlagOf3DCurveTest, Plane)
{
    const BoundaryCase& z = GetParam();
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pz = geotest::Line(z.a, z.b);
    // No flag has the value -9, so an output left unwritten fails the comparison.
    int iFlag = -9;
    ASSERT_EQ(0, mcCkBdTl2_opt(kTol, kTol[2], -1.0, pzPlane.get(), pz.get(), 0, &iFlag));
    EXPECT_EQ(z.iFlag, iFlag);
}

// AboveTheSide runs 0.01 over v-min, ten times dTol, and so gives 0. MiddleOfUMin stays on x = 0
// but reaches neither corner, which makes it 3 + 10 = 13.
INSTANTIATE_TEST_SUITE_P(
    Lines, BoundaryFlagOf3DCurveTest,
    ::testing::Values(BoundaryCase{"WholeVMin", {0, 0, 0}, {10, 0, 0}, 1},
                      BoundaryCase{"WholeVMinReversed", {10, 0, 0}, {0, 0, 0}, 1},
                      BoundaryCase{"HalfOfUMax", {10, 0, 0}, {10, 5, 0}, 14},
                      BoundaryCase{"WholeVMax", {10, 10, 0}, {0, 10, 0}, 2},
                      BoundaryCase{"MiddleOfUMin", {0, 2, 0}, {0, 7, 0}, 13},
                      BoundaryCase{"Inside", {1, 1, 0}, {9, 8, 0}, 0},
                      BoundaryCase{"AboveTheSide", {0, 0, 0.01}, {10, 0, 0.01}, 0}),
    [](const ::testing::TestParamInfo<BoundaryCase>& info) { return std::string(info.param.acName); });

// The line lies on y = 0, the v-min side. The search answers with the side number 3, not with the
// flag 1 that mcCkBdTl2_opt uses for the same side.
TEST(SearchBoundaryTest, LineAlongVStartOfPlane)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pz = geotest::Line({1, 0, 0}, {6, 0, 0});
    int iBoundary = -9;
    double d = -1.0;
    ASSERT_EQ(0, gm_SearchBoundary(kTol, pzPlane.get(), pz.get(), &iBoundary, &d));
    EXPECT_EQ(3, iBoundary);
    EXPECT_NEAR(0.0, d, 1e-9);
}

// Each side appears once, alternating whole and part, followed by a side above the range and a
// coverage of 0, which has no flag.
TEST(BoundaryFlagOfSideTest, Table)
{
    EXPECT_EQ(3, mc_BoundaryFlagOfSide(1, 2));
    EXPECT_EQ(14, mc_BoundaryFlagOfSide(2, 1));
    EXPECT_EQ(1, mc_BoundaryFlagOfSide(3, 2));
    EXPECT_EQ(12, mc_BoundaryFlagOfSide(4, 1));
    EXPECT_EQ(-1, mc_BoundaryFlagOfSide(5, 2));
    EXPECT_EQ(-1, mc_BoundaryFlagOfSide(1, 0));
}

} // namespace
