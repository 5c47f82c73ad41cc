// The sampled coordinate box of a curve and the trend of each coordinate.
#include "vuq_uv/range_gap/ax_CalcNbcMinMaxBySample.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const double kTol[3] = {1e-7, 1e-14, 1e-5};
const double PI = 3.14159265358979323846;

struct BoxCase {
    const char* acName;
    geotest::CurvePtr (*pfMake)();
    double adMin[3], adMax[3];
    int32_t aiTrend[3];
};

class NbcMinMaxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(NbcMinMaxTest, Curves)
{
    const BoxCase& z = GetParam();
    geotest::CurvePtr pz = z.pfMake();
    double adMin[3], adMax[3];
    // Starts at 9, a value no trend takes, so a coordinate left unwritten fails the comparison.
    int32_t aiTrend[3] = {9, 9, 9};
    ASSERT_EQ(0, ax_CalcNbcMinMaxBySample(kTol, pz.get(), adMin, adMax, aiTrend));
    for (int k = 0; k < 3; ++k) {
        // So tight a bound holds only where a shape reaches its extremes at sampled parameters; an
        // extreme between two samples would make the box too small.
        EXPECT_NEAR(z.adMin[k], adMin[k], 1e-9) << k;
        EXPECT_NEAR(z.adMax[k], adMax[k], 1e-9) << k;
        EXPECT_EQ(z.aiTrend[k], aiTrend[k]) << k;
    }
}

// On the quarter arc x falls from 2 to 0 and y rises from 0 to 2, hence -1 and 1. On the full
// circle x and y rise as much as they fall, so neither count is dropped and the trend is 0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, NbcMinMaxTest,
    ::testing::Values(
        BoxCase{"LineAlongX", [] { return geotest::Line({1, 2, 3}, {4, 2, 3}); }, {1, 2, 3}, {4, 2, 3}, {1, 0, 0}},
        BoxCase{"FallingDiagonal", [] { return geotest::Line({0, 5, 1}, {2, 1, -1}); }, {0, 1, -1}, {2, 5, 1},
                {1, -1, -1}},
        // The arc's samples include its knots, so the box is exact there.
        BoxCase{"QuarterArc", [] { return geotest::Arc({0, 0, 0}, 2.0, 0.0, PI / 2, 1); }, {0, 0, 0}, {2, 2, 0},
                {-1, 1, 0}},
        BoxCase{"FullCircle", [] { return geotest::Arc({0, 0, 0}, 1.0, 0.0, 2 * PI, 4); }, {-1, -1, 0}, {1, 1, 0},
                {0, 0, 0}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.acName); });

// The curve and tolerances are valid here, so code 1 comes from the output check.
TEST(NbcMinMaxNullTest, OutputsAreRequired)
{
    geotest::CurvePtr pz = geotest::Line({0, 0, 0}, {1, 0, 0});
    double adMin[3], adMax[3];
    int32_t aiTrend[3];
    EXPECT_EQ(1, ax_CalcNbcMinMaxBySample(kTol, pz.get(), nullptr, adMax, aiTrend));
    EXPECT_EQ(1, ax_CalcNbcMinMaxBySample(kTol, pz.get(), adMin, adMax, nullptr));
}

} // namespace
