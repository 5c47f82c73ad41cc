/*
 * Runs the iso-line test on small control nets whose line lengths can be worked out by hand,
 * including the refusals and what the outputs hold after them. The second half covers
 * gr_CheckAspectOfSurface, which reports which pair of sides of a patch is long, on plain
 * rectangles and with pole flags set by hand.
 */
#include "gr_geometry/routines/intersection/gm_CheckNbfLinearIso.h"
#include "gr_geometry/routines/intersection/gr_SurfaceSideRatio.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

using namespace grtest;

namespace {

class LinearIsoTest : public EvalTest {};

TEST_F(LinearIsoTest, BilinearTrapezoidIsStraightBothWays)
{
    // u-lines at v = 0 and v = 1 are 1 and 2 long.
    SurfacePtr s = GridSurface(2, 2, [](int i, int j) { return V4{i * (1.0 + j), double(j), 0.0, 1.0}; }, 2, 2);
    int iStraight = -1;
    double ad[2] = {-1, -1};
    ASSERT_EQ(0, gm_CheckNbfLinearIso(kTol3, s.get(), 0, 2, &iStraight, ad));
    EXPECT_EQ(1, iStraight);
    EXPECT_NEAR(1.0, ad[0], 1e-12);
    EXPECT_NEAR(2.0, ad[1], 1e-12);
    ASSERT_EQ(0, gm_CheckNbfLinearIso(kTol3, s.get(), 1, 2, &iStraight, ad));
    EXPECT_EQ(1, iStraight);
    EXPECT_NEAR(1.0, ad[0], 1e-12);
    // The v-line at u = 0 runs from (0, 0) to (0, 1), length 1; the one at u = 1 runs from (1, 0)
    // to (2, 1), length √2.
    EXPECT_NEAR(std::sqrt(2.0), ad[1], 1e-12);
}

TEST_F(LinearIsoTest, StraightInUCurvedInV)
{
    // Every u row of control points is straight; the v columns bend.
    SurfacePtr s = GridSurface(3, 3, [](int i, int j) { return V4{double(i), double(j), 0.5 * j * j, 1.0}; });
    int iStraight = -1;
    double ad[2];
    // Each u row spans x from 0 to 2 at constant y and z, so the shortest and longest lines are
    // both 2.
    ASSERT_EQ(0, gm_CheckNbfLinearIso(kTol3, s.get(), 0, 3, &iStraight, ad));
    EXPECT_EQ(1, iStraight);
    EXPECT_NEAR(2.0, ad[0], 1e-12);
    EXPECT_NEAR(2.0, ad[1], 1e-12);
    // A v column has z = 0, 0.5, 2 at y = 0, 1, 2, while its chord passes z = 1 at y = 1, so both
    // the net and the sampled curves are bent. The range is then cleared from the 2.0 of the
    // previous call.
    ASSERT_EQ(0, gm_CheckNbfLinearIso(kTol3, s.get(), 1, 3, &iStraight, ad));
    EXPECT_EQ(0, iStraight);
    EXPECT_EQ(0.0, ad[0]);
}

TEST_F(LinearIsoTest, RefusesBadArguments)
{
    SurfacePtr s = GridSurface(2, 2, [](int i, int j) { return V4{double(i), double(j), 0.0, 1.0}; }, 2, 2);
    int iStraight = -1;
    EXPECT_EQ(1, gm_CheckNbfLinearIso(kTol3, s.get(), 0, 2, nullptr, nullptr));
    // The output is cleared before the direction is refused, which the 0 below confirms against
    // the initial -1.
    EXPECT_EQ(2, gm_CheckNbfLinearIso(kTol3, s.get(), 2, 2, &iStraight, nullptr));
    EXPECT_EQ(0, iStraight);
    // Density 0 is turned down by the sampling, although this net is straight and would need no
    // curve test.
    EXPECT_EQ(11, gm_CheckNbfLinearIso(kTol3, s.get(), 0, 0, &iStraight, nullptr));
}

// Rectangle lu long in u and lv long in v.
SurfacePtr Rectangle(double lu, double lv)
{
    return GridSurface(2, 2, [=](int i, int j) { return V4{lu * i, lv * j, 0.0, 1.0}; }, 2, 2);
}

TEST_F(LinearIsoTest, LongSidesByBoundaryLengths)
{
    // A side ratio of 10.5 counts as long and exactly 10 does not. With one side of length 0 the
    // value x decides instead: 5 is long against 1 but not against 6. The expected code is 1 for
    // long in u, 2 for long in v and 0 for neither.
    struct Case {
        double lu, lv, x;
        int iLong;
    } const aCase[] = {
        {10.5, 1.0, 1.0, 1}, {10.0, 1.0, 1.0, 0}, {1.0, 12.0, 1.0, 2}, {3.0, 2.0, 1.0, 0},
        {0.0, 5.0, 1.0, 2},  {0.0, 5.0, 6.0, 0},  {5.0, 0.0, 1.0, 1},
    };
    for (const Case& c : aCase) {
        SurfacePtr s = Rectangle(c.lu, c.lv);
        int iLong = -1;
        double l1 = -1, l2 = -1, l3 = -1, l4 = -1;
        ASSERT_EQ(0, gr_CheckAspectOfSurface(kTol3, c.x, s.get(), &iLong, &l1, &l2, &l3, &l4));
        EXPECT_EQ(c.iLong, iLong) << c.lu << " x " << c.lv;
        // The first two lengths belong to the sides running in v, the last two to those running in
        // u.
        EXPECT_NEAR(c.lv, l1, 1e-9);
        EXPECT_NEAR(c.lv, l2, 1e-9);
        EXPECT_NEAR(c.lu, l3, 1e-9);
        EXPECT_NEAR(c.lu, l4, 1e-9);
    }
}

TEST_F(LinearIsoTest, LongSidesOfASurfaceWithPolesAtBothEnds)
{
    SurfacePtr s = Rectangle(20.0, 1.0);
    // By its lengths alone, 20 to 1, this patch would be long in u; with pole flag 3 the expected
    // answer is 0.
    ASSERT_EQ(0, ac_SetNbfPoleFlag(s.get(), 0, 3));
    int iLong = -1;
    ASSERT_EQ(0, gr_CheckAspectOfSurface(kTol3, 1.0, s.get(), &iLong, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, iLong);
    // A pole flag outside the codes is refused, not read as a pole layout.
    ASSERT_EQ(0, ac_SetNbfPoleFlag(s.get(), 0, 7));
    EXPECT_EQ(2, gr_CheckAspectOfSurface(kTol3, 1.0, s.get(), &iLong, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, iLong);
    // Reset so that the 0 below must come from the call with the null surface.
    iLong = -1;
    EXPECT_NE(0, gr_CheckAspectOfSurface(kTol3, 1.0, nullptr, &iLong, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, iLong);
}

} // namespace
