/*
 * Exercises the box routines with small coordinates: inclusion and overlap with and without
 * tolerance, union into an input, boxes around points, copying, and the segment test. Tables of
 * cases hold the expected 1 or 0, and the general-dimension forms are called directly for 1D and
 * 2D boxes and for refused sizes.
 */
#include "vecmath/hx_box.h"

#include <gtest/gtest.h>

TEST(HxBox, InclusionAndOverlap)
{
    const double adBox[6] = {0, 0, 0, 1, 2, 3};
    const double adIn[3] = {1, 2, 3};
    // Only z = 3.1 lies outside, by 0.1, so a tolerance of 0.2 takes the point in.
    const double adOut[3] = {1, 2, 3.1};
    EXPECT_EQ(1, hxBoxInc(0.0, adIn, adBox));
    EXPECT_EQ(0, hxBoxInc(0.0, adOut, adBox));
    EXPECT_EQ(1, hxBoxInc(0.2, adOut, adBox));
    EXPECT_EQ(0, hxBxnInc(0.0, 0, adIn, adBox));
    EXPECT_EQ(0, hxBoxInc(0.0, nullptr, adBox));

    struct Case {
        double a[2], b[2];
        double tol;
        int iExpected;
    };
    const Case aCase[] = {
        {{0, 1}, {1, 2}, 0.0, 1},     // touching
        {{0, 1}, {1.1, 2}, 0.0, 0},   // a gap
        {{0, 1}, {1.1, 2}, 0.2, 1},   // the gap within the tolerance
        {{1.1, 2}, {0, 1}, 0.0, 0},   // order does not matter
        {{0, 5}, {1, 2}, 0.0, 1},     // containment
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.iExpected, hxBxnInt(c.tol, 1, c.a, c.b)) << c.a[0] << " " << c.b[0];
    // The boxes overlap in x and y but are 0.5 apart in z, from 3 to 3.5; a tolerance of 0.6
    // bridges that.
    const double adOther[6] = {0.5, 0.5, 3.5, 2, 2, 4};
    EXPECT_EQ(0, hxBoxInt(0.0, adBox, adOther));
    EXPECT_EQ(1, hxBoxInt(0.6, adBox, adOther));
    EXPECT_EQ(0, hxBxnInt(0.0, 0, adBox, adOther));
}

TEST(HxBox, UnionCopyAndPointBoxes)
{
    const double adA[6] = {0, 0, 0, 1, 1, 1};
    double adB[6] = {-1, 0.5, 0.5, 0.5, 3, 0.7};
    ASSERT_EQ(0, hxBoxAdd(adA, adB, adB)); // the output may be an input
    const double adU[6] = {-1, 0, 0, 1, 3, 1};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(adU[k], adB[k]);
    EXPECT_EQ(1, hxBxnAdd(0, adA, adB, adB));

    const double aadPts[3][3] = {{1, 5, -2}, {0, 7, 3}, {4, 6, 1}};
    double adBox[6];
    ASSERT_EQ(0, hxBoxPnt(3, aadPts, adBox));
    const double adExp[6] = {0, 5, -2, 4, 7, 3};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(adExp[k], adBox[k]);
    // Reusing adBox shows that its earlier contents do not leak into a box built from one point.
    ASSERT_EQ(0, hxBoxPnt(1, aadPts, adBox));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(aadPts[0][k], adBox[k]);
        EXPECT_EQ(aadPts[0][k], adBox[3 + k]);
    }
    EXPECT_EQ(1, hxBoxPnt(0, aadPts, adBox));
    const double adPts2[4] = {3, 1, -1, 2}; // two 2D points
    double adBox2[4];
    ASSERT_EQ(0, hxBxnPnt(2, 2, adPts2, adBox2));
    EXPECT_EQ(-1, adBox2[0]);
    EXPECT_EQ(2, adBox2[3]);

    double adCopy[6];
    ASSERT_EQ(0, hxBoxCpy(adExp, adCopy));
    EXPECT_EQ(7, adCopy[4]);
    ASSERT_EQ(0, hxBxnIni(3, adCopy));
    EXPECT_EQ(0.0, adCopy[4]);
    EXPECT_EQ(1, hxBxnIni(0, adCopy));
    EXPECT_EQ(1, hxBxnCpy(3, nullptr, adCopy));
}

TEST(HxBox, SegmentAgainstBox)
{
    const double adBox[6] = {0, 0, 0, 1, 1, 1};
    struct Case {
        double p0[3], p1[3];
        double tol;
        int iExpected;
    };
    // In the corner cases the half vector is (-0.45, 0.45, 0) and the centre offset (0.55, 0.55,
    // 0), which passes the x and y axes as 0.55 < 0.95. The z cross axis gives 0.495 against 0.45,
    // so they are apart; with tolerance 0.1 the bound becomes 0.55 and they meet.
    const Case aCase[] = {
        {{-1, 0.5, 0.5}, {2, 0.5, 0.5}, 0.0, 1},  // through the middle
        {{2, 2, 2}, {3, 3, 3}, 0.0, 0},           // apart along the axes
        {{0.2, 0.2, 0.2}, {0.3, 0.3, 0.3}, 0.0, 1}, // inside
        // passes the corner (1, 1, z) at a distance 0.1 / sqrt(2): only a cross axis separates
        {{1.5, 0.6, 0.5}, {0.6, 1.5, 0.5}, 0.0, 0},
        {{1.5, 0.6, 0.5}, {0.6, 1.5, 0.5}, 0.1, 1},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.iExpected, hxBoxSegInt(c.tol, adBox, c.p0, c.p1));
    EXPECT_EQ(hxBoxSegInt(0.0, adBox, aCase[0].p0, aCase[0].p1), hxSegBoxInt(0.0, adBox, aCase[0].p0, aCase[0].p1));
}
