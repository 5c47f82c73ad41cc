// Vector, line and plane routines against hand-worked values: closest
// points of lines, line-plane crossings, distances to segments and lines,
// and the plane segment test.
#include "tessellator/evaluation/ev_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class EvGeometry : public ::testing::Test {
protected:
    // Clears the code and tag left by an earlier test, since the failing calls below are checked
    // through them.
    void SetUp() override { EvClearError(); }
};

void ExpectPoint(const EvPoint3& want, const EvPoint3& got, double dTol = 1e-12)
{
    EXPECT_NEAR(want.x, got.x, dTol);
    EXPECT_NEAR(want.y, got.y, dTol);
    EXPECT_NEAR(want.z, got.z, dTol);
}

TEST_F(EvGeometry, UnitVectorsAnglesAndCosines)
{
    EvPoint3 v = {3, 0, 4}, u{};
    double d = 0.0;
    ASSERT_EQ(0, G_VECNOR(&v, &u, &d));
    // Exact comparison is possible because 9 + 16 = 25 has an exact root.
    EXPECT_EQ(5.0, d);
    ExpectPoint({0.6, 0, 0.8}, u);
    ASSERT_EQ(0, G_VECNIP(&v));
    ExpectPoint({0.6, 0, 0.8}, v);

    EvPoint3 zero = {0, 0, 0};
    EXPECT_EQ(1, G_VECNIP(&zero));
    EXPECT_EQ(EV_ERR_ZERO_LENGTH, EvGetError());
    EXPECT_STREQ("G_VECNIP", EvGetLastError().acTag);
    // A refused vector has to come back untouched, not divided by zero.
    ExpectPoint({0, 0, 0}, zero);

    double dAngle = -1.0, dCos = 0.0;
    // The vector c is -a, which takes the cosine to the other end of the clamp, -1.
    const EvPoint3 a = {0.1, 0.7, 0.3}, b = {0.1, 0.7, 0.3}, c = {-0.1, -0.7, -0.3}, x = {1, 0, 0}, y = {1, 1, 0};
    ASSERT_EQ(0, G_VECANG(&a, &b, &dAngle));
    // acos near 1 resolves about 1e-6 degrees; the clamp keeps it a number.
    EXPECT_NEAR(0.0, dAngle, 1e-5);
    ASSERT_EQ(0, G_VECANG(&a, &c, &dAngle));
    EXPECT_NEAR(180.0, dAngle, 1e-5);
    // Each vector is measured against itself, over many magnitudes, so that rounding has many
    // chances to carry the cosine past 1; a NaN here would mean the clamp is gone.
    for (int i = 1; i < 200; ++i) {
        const EvPoint3 w = {0.1 * i, 0.7 / i, 0.3 * i * i};
        ASSERT_EQ(0, G_VECANG(&w, &w, &dAngle));
        EXPECT_FALSE(std::isnan(dAngle)) << i;
        EXPECT_NEAR(0.0, dAngle, 1e-5) << i;
    }
    ASSERT_EQ(0, G_VECANG(&x, &y, &dAngle));
    EXPECT_NEAR(45.0, dAngle, 1e-12);
    ASSERT_EQ(0, G_VECCOS(&x, &y, &dCos));
    EXPECT_NEAR(std::sqrt(0.5), dCos, 1e-15);
    ASSERT_EQ(0, G_VECCOS(&a, &b, &dCos));
    EXPECT_LE(dCos, 1.0);
    // The zero vector is tried once as the second and once as the first argument, since either
    // makes the denominator zero.
    EXPECT_EQ(1, G_VECANG(&x, &zero, &dAngle));
    EXPECT_EQ(1, G_VECCOS(&zero, &x, &dCos));
}

TEST_F(EvGeometry, ClosestPointsOfTwoLines)
{
    // The expected s and t apply also when the flag is 0, because the parameters are stored before
    // the segment bounds are tested.
    struct Case {
        const char* acName;
        EvLine l1, l2;
        int16_t bFlag;
        EvPoint3 point;
        double s, t;
    };
    const Case az[] = {
        // Skew lines one apart in z: the middle of the common perpendicular.
        {"Skew", {{0, 0, 0}, {2, 0, 0}, 0}, {{1, -1, 1}, {0, 4, 0}, 0}, 1, {1, 0, 0.5}, 0.5, 0.25},
        {"SegmentsCross", {{0, 0, 0}, {2, 0, 0}, 1}, {{1, -1, 0}, {0, 2, 0}, 1}, 1, {1, 0, 0}, 0.5, 0.5},
        // The supporting lines cross at x = 3, outside the first segment.
        {"CrossOutsideSegment", {{0, 0, 0}, {2, 0, 0}, 1}, {{3, -1, 0}, {0, 2, 0}, 1}, 0, {}, 1.5, 0.5},
        {"CrossOutsideButUnbounded", {{0, 0, 0}, {2, 0, 0}, 0}, {{3, -1, 0}, {0, 2, 0}, 1}, 1, {3, 0, 0}, 1.5, 0.5},
    };
    for (const Case& c : az) {
        EvPoint3 p{};
        // Starting values that none of the cases expects, so a parameter or flag left unwritten
        // shows up.
        double s = -9, t = -9;
        int16_t bFlag = -1;
        ASSERT_EQ(0, G_INTLNL(&c.l1, &c.l2, &p, &s, &t, &bFlag)) << c.acName;
        EXPECT_EQ(c.bFlag, bFlag) << c.acName;
        EXPECT_NEAR(c.s, s, 1e-12) << c.acName;
        EXPECT_NEAR(c.t, t, 1e-12) << c.acName;
        // Without the flag the routine does not write the point, so there is nothing to compare.
        if (c.bFlag == 1)
            ExpectPoint(c.point, p);
    }
    // The directions are opposed and differ in length; scaled to unit length their product is -1,
    // so D = 1 - 1 = 0.
    const EvLine l1 = {{0, 0, 0}, {1, 1, 0}, 0}, l2 = {{0, 1, 0}, {-2, -2, 0}, 0};
    EvPoint3 p{};
    double s = 0, t = 0;
    int16_t bFlag = -1;
    EXPECT_EQ(0, G_INTLNL(&l1, &l2, &p, &s, &t, &bFlag)) << "parallel: no error";
    EXPECT_EQ(0, bFlag);
    // A line without direction is an error, unlike parallel lines, and it is found before the
    // parallel test is reached.
    const EvLine lZero = {{0, 0, 0}, {0, 0, 0}, 0};
    EXPECT_EQ(1, G_INTLNL(&lZero, &l2, &p, &s, &t, &bFlag));
    EXPECT_EQ(EV_ERR_ZERO_LENGTH, EvGetError());
}

TEST_F(EvGeometry, LinesAgainstPlanesAndPoints)
{
    // The normal has length 5 on purpose: the routine scales it, so the crossing must not depend
    // on that length.
    const EvPlane zPlane = {{0, 0, 2}, {0, 0, 5}};
    const EvLine zSeg = {{1, 1, 0}, {0, 0, 4}, 1}, zShort = {{1, 1, 0}, {0, 0, 1}, 1};
    EvPoint3 p{};
    double s = 0.0;
    int16_t bFlag = -1;
    // The plane is 2 above the start and the segment is 4 long, hence 2 / 4 = 0.5.
    ASSERT_EQ(0, G_INTLNP(&zSeg, &zPlane, &p, &s, &bFlag));
    EXPECT_EQ(1, bFlag);
    EXPECT_NEAR(0.5, s, 1e-15);
    ExpectPoint({1, 1, 2}, p);
    ASSERT_EQ(0, G_INTLNP(&zShort, &zPlane, &p, &s, &bFlag));
    EXPECT_EQ(0, bFlag) << "the segment ends below the plane";
    EXPECT_NEAR(2.0, s, 1e-15) << "the parameter comes back all the same";
    // This line is square to the normal, so it never crosses the plane; that is flag 0 with status
    // 0.
    const EvLine zAlong = {{0, 0, 0}, {1, 0, 0}, 0};
    ASSERT_EQ(0, G_INTLNP(&zAlong, &zPlane, &p, &s, &bFlag));
    EXPECT_EQ(0, bFlag);

    // The foot on the vertical line through (1, 1) is at height 7, and 7 / 4 = 1.75 lies past the
    // segment's end. The offset from the line is (2, 3), which gives the distance √13 below.
    const EvPoint3 q = {3, 4, 7};
    ASSERT_EQ(0, G_PRJLIN(&zSeg, &q, &p, &s, &bFlag));
    EXPECT_EQ(0, bFlag) << "the foot lies beyond the segment's end";
    EXPECT_NEAR(1.75, s, 1e-15);
    double d = 0.0;
    ASSERT_EQ(0, G_DISPLN(&zSeg, &q, &d));
    EXPECT_NEAR(std::sqrt(4.0 + 9.0), d, 1e-12) << "the infinite line";
    EXPECT_EQ(1, zSeg.bBounded);

    const EvPoint3 a = {0, 0, 0}, b = {4, 0, 0};
    // The feet of these points fall inside AB, beyond B and before A.
    const EvPoint3 above = {1, 3, 0}, beyond = {5, 0, 0}, before = {-1, 1, 0};
    ASSERT_EQ(0, G_DISQAB(&above, &a, &b, &d));
    EXPECT_NEAR(3.0, d, 1e-15);
    ASSERT_EQ(0, G_DISQAB(&beyond, &a, &b, &d));
    EXPECT_EQ(-1.0, d);
    ASSERT_EQ(0, G_DISQAB(&before, &a, &b, &d));
    EXPECT_EQ(-1.0, d);
    // With no direction to project on, the routine measures to the midpoint of A and B, here A
    // itself: √(1 + 9).
    ASSERT_EQ(0, G_DISQAB(&above, &a, &a, &d));
    EXPECT_NEAR(std::sqrt(10.0), d, 1e-15) << "A equal to B: the distance to A";
}

TEST_F(EvGeometry, PlaneSegmentTest)
{
    // Coordinates are listed in the argument order of G_INTSEG, with the tolerance e last.
    struct Case {
        const char* acName;
        double x1, y1, x2, y2, x3, y3, x4, y4, e;
        int iWant;
    };
    // Touching ends count as meeting, since the numerator then equals 0 or D and both bounds are
    // inclusive. In ApartWithinTolerance D = 2 and a = 2.1, which passes only through e = 0.1.
    // CollinearOverlap gets through the box test but has D = 0, so it counts as parallel. In
    // LinesCrossSegmentsMiss the boxes already lie apart, x up to 1 against x from 2.
    const Case az[] = {
        {"Cross", 0, 0, 2, 0, 1, -1, 1, 1, 0, 1},
        {"SharedEnd", 0, 0, 1, 0, 1, 0, 1, 1, 0, 1},
        {"SharedEndTolerance", 0, 0, 1, 0, 1, 0, 1, 1, 1e-3, 1},
        {"SharedEndReversed", 1, 0, 0, 0, 1, 1, 1, 0, 0, 1},
        {"Apart", 0, 0, 1, 0, 2, -1, 2, 1, 0, 0},
        {"ApartWithinTolerance", 0, 0, 1, 0, 1.05, -1, 1.05, 1, 0.1, 1},
        {"CollinearOverlap", 0, 0, 2, 0, 1, 0, 3, 0, 0.1, 0},
        {"Parallel", 0, 0, 2, 0, 0, 1, 2, 1, 0, 0},
        {"LinesCrossSegmentsMiss", 0, 0, 1, 1, 3, 0, 2, 1, 0, 0},
    };
    for (const Case& c : az)
        EXPECT_EQ(c.iWant, G_INTSEG(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, c.e)) << c.acName;
}

} // namespace
