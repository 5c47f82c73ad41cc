// Points moved onto the common points of two surfaces.
#include "vuq_geometry/check/point_iteration/mcItePnt.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using fittest::CurveFitFixture;
using fittest::kCalcTol;
using geotest::Plane;

using PointIterationTest = CurveFitFixture;

// z = 0 and x = 0 meet in the y axis; z = 0 and z = 0.2 x in the y axis
// too, at a shallow angle where plain alternation creeps.
TEST_F(PointIterationTest, PointsSettleOnTheLineOfTwoSurfaces)
{
    struct Case {
        const char* acName;
        geotest::Point3 o2, du2, dv2;
        double adP0[3];
        int bTangentStep;
    };
    const Case aCase[] = {
        {"perpendicular", {0, -1, -1}, {0, 3, 0}, {0, 0, 3}, {0.3, 0.5, 0.2}, 0},
        {"shallow, tangent-plane step", {-1, -1, -0.2}, {0, 3, 0}, {3, 0, 0.6}, {0.5, 0.5, 0.03}, 1},
    };
    auto pS1 = Plane({-1, -1, 0}, {3, 0, 0}, {0, 3, 0});
    for (const Case& c : aCase) {
        auto pS2 = Plane(c.o2, c.du2, c.dv2);
        double adUv[4] = {0.5, 0.5, 0.5, 0.5}, adP[3] = {9, 9, 9}, adDev[2] = {-1, -1};
        int bLimit = 7;
        ASSERT_EQ(0, mcItePnt2(kCalcTol, c.adP0, pS1.get(), pS2.get(), -1.0, c.bTangentStep, adUv, adP, adDev,
                               &bLimit))
            << c.acName;
        EXPECT_EQ(0, bLimit) << c.acName;
        EXPECT_NEAR(adP[0], 0.0, kCalcTol[2]) << c.acName;
        EXPECT_NEAR(adP[1], 0.5, 1e-9) << c.acName;
        EXPECT_NEAR(adP[2], 0.0, kCalcTol[2]) << c.acName;
        EXPECT_LT(adDev[0], kCalcTol[2]) << c.acName;
        EXPECT_LT(adDev[1], kCalcTol[2]) << c.acName;
        // (u, v) of the result on the first plane: x = 3u - 1, y = 3v - 1.
        EXPECT_NEAR(3 * adUv[0] - 1, adP[0], kCalcTol[2]) << c.acName;
        EXPECT_NEAR(3 * adUv[1] - 1, 0.5, 1e-9) << c.acName;
    }
}

TEST_F(PointIterationTest, ParallelSurfacesDoNotIterateButTheMidpointIsWritten)
{
    const double dGap = 5 * kCalcTol[2];
    auto pS1 = Plane({-1, -1, 0}, {3, 0, 0}, {0, 3, 0});
    auto pS2 = Plane({-1, -1, dGap}, {3, 0, 0}, {0, 3, 0});
    const double adP0[3] = {0.2, 0.4, 0.7};
    double adUv[4] = {0.5, 0.5, 0.5, 0.5}, adP[3] = {9, 9, 9}, adDev[2] = {-1, -1};
    int bLimit = 7;
    EXPECT_EQ(1, mcItePnt2(kCalcTol, adP0, pS1.get(), pS2.get(), -1.0, 0, adUv, adP, adDev, &bLimit));
    EXPECT_EQ(0, bLimit) << "not the limit: the iteration stalled";
    EXPECT_NEAR(adP[0], 0.2, 1e-9);
    EXPECT_NEAR(adP[1], 0.4, 1e-9);
    EXPECT_NEAR(adP[2], 0.5 * dGap, 1e-9);
    EXPECT_NEAR(adDev[0], dGap, 1e-9);
    EXPECT_NEAR(adUv[0], 0.4, 1e-9);
}

// Plain alternation between planes 11 degrees apart moves the point along
// the planes towards their line, much farther than a limit of 0.01.
TEST_F(PointIterationTest, APointRunningPastTheLimitIsStoppedAndNothingWritten)
{
    auto pS1 = Plane({-1, -1, 0}, {3, 0, 0}, {0, 3, 0});
    auto pS2 = Plane({-1, -1, -0.2}, {0, 3, 0}, {3, 0, 0.6});
    const double adP0[3] = {0.5, 0.5, 0.03};
    double adUv[4] = {0.5, 0.5, 0.5, 0.5}, adP[3] = {9, 9, 9};
    int bLimit = 0;
    EXPECT_EQ(1, mcItePnt2(kCalcTol, adP0, pS1.get(), pS2.get(), 0.01, 0, adUv, adP, nullptr, &bLimit));
    EXPECT_EQ(1, bLimit);
    EXPECT_EQ(9.0, adP[0]);
    EXPECT_EQ(0.5, adUv[0]);
    EXPECT_EQ(0.5, adUv[3]);
}

// The full cylinder of radius 1 about z has its seam at angle 0 (u = 0 and
// u = 1); the plane z = 0.5 crosses it.
TEST_F(PointIterationTest, FirstProjectionMovesASeamFootToTheSideTheDirectionLeavesBy)
{
    auto pCyl = geotest::FullCylinder({0, 0, 0}, 1.0, 0.0, 1.0);
    auto pPln = Plane({-2, -2, 0.5}, {4, 0, 0}, {0, 4, 0});
    const double adP[3] = {1.0, 0.0, 0.5};
    struct Case {
        const char* acName;
        const double* adDir;
        double dU;
    };
    const double adBack[3] = {0, -1, 0}, adAhead[3] = {0, 1, 0};
    const Case aCase[] = {{"no direction", nullptr, 0.02}, {"leaves through u = 0", adBack, 1.0},
                          {"runs into the surface", adAhead, 0.02}};
    for (const Case& c : aCase) {
        double adUv[4] = {0.02, 0.5, 0.5, 0.5}, adM[3], adDev[2];
        ASSERT_EQ(0, mcItePntFirst(kCalcTol, adP, c.adDir, pCyl.get(), pPln.get(), adUv, adM, adDev)) << c.acName;
        EXPECT_NEAR(adUv[0], c.dU, 1e-9) << c.acName;
        EXPECT_NEAR(adM[0], 1.0, 1e-9) << c.acName;
        EXPECT_NEAR(adM[1], 0.0, 1e-9) << c.acName;
        EXPECT_NEAR(adM[2], 0.5, 1e-9) << c.acName;
        EXPECT_LT(adDev[0], 1e-9) << c.acName;
        EXPECT_LT(adDev[1], 1e-9) << c.acName;
    }
}

} // namespace

namespace {

TEST_F(PointIterationTest, AFirstFootOnTheSecondSurfaceEndsAtOnceWhateverTheFirstDistance)
{
    auto pS1 = Plane({-1, -1, 0}, {3, 0, 0}, {0, 3, 0});
    auto pS2 = Plane({0, -1, -1}, {0, 3, 0}, {0, 0, 3});
    const double adP0[3] = {0.0, 0.5, 0.3};
    double adUv[4] = {0.5, 0.5, 0.5, 0.5}, adP[3], adDev[2];
    ASSERT_EQ(0, mcItePnt2(kCalcTol, adP0, pS1.get(), pS2.get(), -1.0, 0, adUv, adP, adDev, nullptr));
    EXPECT_NEAR(adDev[0], 0.3, 1e-12) << "the distance of P0 from the first surface";
    EXPECT_LT(adDev[1], 1e-12);
    EXPECT_NEAR(adP[2], 0.0, 1e-12);
}

// Two cylinders of radius 1 about parallel axes 2.01 apart face each other
// across a gap of 0.01: the feet stall, the second surface's parameter is
// kicked along its curved direction, and without a common point the call
// ends with 1.
TEST_F(PointIterationTest, FacingCylindersAcrossAGapAreKickedButNeverMeet)
{
    auto pS1 = geotest::CylinderPatch({0, 0, 0}, 1.0, -0.5, 0.5, 0.0, 1.0);
    auto pS2 = geotest::CylinderPatch({2.01, 0, 0}, 1.0, M_PI - 0.5, M_PI + 0.5, 0.0, 1.0);
    const double adP0[3] = {1.005, 0.0, 0.5};
    double adUv[4] = {0.5, 0.5, 0.5, 0.5}, adP[3] = {9, 9, 9};
    int bLimit = 7;
    EXPECT_EQ(1, mcItePnt2(kCalcTol, adP0, pS1.get(), pS2.get(), 5.0, 0, adUv, adP, nullptr, &bLimit));
    EXPECT_EQ(0, bLimit);
    EXPECT_GT(std::fabs(adUv[2] - 0.5), 0.05) << "kicked away from the start along u";
    EXPECT_NEAR(adUv[3], 0.5, 1e-6) << "not along the straight rulings";
}

} // namespace
