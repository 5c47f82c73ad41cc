// Boundary flags from the geometry of a 2D curve alone, on the plane
// x = 10 u, y = 10 v over the unit square.
#include "vuq_uv/ax_CalcBoundaryFlagBy2DCrv.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The slots the code under test shares with the rest of the module are distance in space,
// parameter and a third one; the calls below also pass 1e-3 as a separate argument.
const double kTol[3] = {1e-5, 1e-10, 1e-3};

// Builds a straight segment of order 2 from two homogeneous control points (weight 1), so its
// parameter runs 0 to 1 from the first point to the second. The returned holder owns the curve; if
// construction fails it holds null, because EXPECT_EQ does not stop the test.
geotest::CurvePtr Line2D(double u0, double v0, double u1, double v1)
{
    const double ad[8] = {u0, v0, 0, 1, u1, v1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 2, 0, &pz));
    return geotest::CurvePtr(pz);
}

// The wanted flag names the side: 1 v-min, 2 v-max, 3 u-min, 4 u-max, plus 10 when the curve
// covers only part of it. t0 and t1 follow the curve's own direction, so a reversed curve gives 1
// then 0.
struct FlagCase {
    const char* acName;
    double u0, v0, u1, v1;
    int iWant;
    double t0, t1;  // along the side's boundary curve (unused for 0)
};

class FlagBy2DCurveTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagBy2DCurveTest, Plane)
{
    const FlagCase& z = GetParam();
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pz = Line2D(z.u0, z.v0, z.u1, z.v1);
    // The -9 values lie outside the expected results, so an output left unwritten shows up as a
    // failure.
    int iFlag = -9;
    double t0 = -9, t1 = -9;
    ASSERT_EQ(0, ax_CalcBoundaryFlagBy2DCrv(kTol, 1e-3, 1, pz.get(), pzPlane.get(), &iFlag, &t0, &t1));
    EXPECT_EQ(z.iWant, iFlag);
    if (z.iWant != 0) {
        EXPECT_NEAR(z.t0, t0, 1e-6);
        EXPECT_NEAR(z.t1, t1, 1e-6);
    }
}

// On this plane a parameter step is ten times as long in space: NearButOff lies at v = 0.001, thus
// 0.01 away from the side, and gets 0.
INSTANTIATE_TEST_SUITE_P(
    Sides, FlagBy2DCurveTest,
    ::testing::Values(FlagCase{"WholeVMin", 0, 0, 1, 0, 1, 0, 1},
                      FlagCase{"WholeVMinReversed", 1, 0, 0, 0, 1, 1, 0},
                      FlagCase{"MiddleThirdOfUMax", 1, 1.0 / 3, 1, 2.0 / 3, 14, 1.0 / 3, 2.0 / 3},
                      FlagCase{"WholeUMin", 0, 1, 0, 0, 3, 1, 0},
                      FlagCase{"PartVMax", 0.5, 1, 0.2, 1, 12, 0.5, 0.2},
                      FlagCase{"Inside", 0.2, 0.3, 0.7, 0.6, 0, 0, 0},
                      FlagCase{"NearButOff", 0, 0.001, 1, 0.001, 0, 0, 0},
                      // Samples past a side are clamped onto it first.
                      FlagCase{"PastUMaxIsOnIt", 1.002, 0, 1.002, 1, 4, 0, 1}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.acName); });

TEST(FlagBy2DCurveNullTest, NullFlag)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pz = Line2D(0, 0, 1, 0);
    EXPECT_EQ(1, ax_CalcBoundaryFlagBy2DCrv(kTol, 1e-3, 1, pz.get(), pzPlane.get(), nullptr, nullptr, nullptr));
}

} // namespace
