/*
 * Checks the 2D closest-point routines for lines and segments, and the point average, with inputs
 * small enough to work out by hand. The geometry cases compare the parameters along the directions
 * and the distance, some also the two nearest points. Bad input, such as a zero direction or an
 * empty point set, must give a nonzero code.
 */
#include "vecmath/hxPntAvg.h"
#include "vecmath/hxVecLine2D.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(HxVecLine2D, ParallelLinesGiveFirstPointAndItsFoot)
{
    const double A[2] = {1, 1}, a[2] = {2, 0}, B[2] = {5, 3}, b[2] = {-1, 0};
    int iPar = -1;
    // The parameters start at 9, so a routine that returns 0 without writing them fails the checks
    // below.
    double s1 = 9, s2 = 9, q1[2], q2[2], d = 0;
    ASSERT_EQ(0, hxVecInfLineToInfLine2D(1e-9, A, a, B, b, &iPar, &s1, &s2, q1, q2, &d));
    EXPECT_EQ(1, iPar);
    EXPECT_DOUBLE_EQ(0.0, s1);
    EXPECT_DOUBLE_EQ(1.0, q1[0]);
    EXPECT_DOUBLE_EQ(1.0, q1[1]);
    EXPECT_NEAR(1.0, q2[0], 1e-12);
    EXPECT_NEAR(3.0, q2[1], 1e-12);
    EXPECT_NEAR(4.0, s2, 1e-12); // in units of b: B + 4 b = (1, 3)
    EXPECT_NEAR(2.0, d, 1e-12);
}

TEST(HxVecLine2D, CrossingLinesReportParametersInDirectionUnits)
{
    // The second line is x = 1, met by the first at (1, 0): 0.25 of (4, 0) from A, and 4 steps of
    // (0, 0.5) up from y = -2.
    const double A[2] = {0, 0}, a[2] = {4, 0}, B[2] = {1, -2}, b[2] = {0, 0.5};
    int iPar = -1;
    double s1, s2, q1[2], q2[2], d;
    ASSERT_EQ(0, hxVecInfLineToInfLine2D(1e-9, A, a, B, b, &iPar, &s1, &s2, q1, q2, &d));
    EXPECT_EQ(0, iPar);
    EXPECT_NEAR(0.25, s1, 1e-12);
    EXPECT_NEAR(4.0, s2, 1e-12);
    EXPECT_NEAR(0.0, d, 1e-12);
    const double z[2] = {0, 0};
    double keep = 7;
    // A zero first direction gives 1 and a zero second one 2; keep must stay 7 in both.
    EXPECT_EQ(1, hxVecInfLineToInfLine2D(1e-9, A, z, B, b, nullptr, &keep, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(2, hxVecInfLineToInfLine2D(1e-9, A, a, B, z, nullptr, &keep, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(7, keep);
}

TEST(HxVecLine2D, SegmentCasesAgainstHandValues)
{
    struct Case {
        const char* name;
        double a0[2], a1[2], b0[2], b1[2];
        double s, r, d;
    };
    const Case aCase[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 0.5, 0.5, 0.0},
        // Lines cross at (3, 0), beyond A1 = (2, 0): clamped to A1, then
        // re-projected onto the second segment (foot (3, 0) lies on it).
        {"clamped to first end", {0, 0}, {2, 0}, {3, -1}, {3, 1}, 1.0, 0.5, 1.0},
        // Crossing before A0: A0 against the second segment, whose nearest
        // point is its end (-1, 1).
        {"clamped both", {0, 0}, {2, 0}, {-1, 1}, {-1, 3}, 0.0, 0.0, std::sqrt(2.0)},
        {"degenerate first", {1, 1}, {1, 1}, {0, 0}, {2, 0}, 0.0, 0.5, 1.0},
    };
    for (const Case& c : aCase) {
        double s = 9, r = 9, q1[2], q2[2], d = 9;
        ASSERT_EQ(0, hxVecLineSegmentToLineSegment2D(1e-9, c.a0, c.a1, c.b0, c.b1, &s, &r, q1, q2, &d)) << c.name;
        EXPECT_NEAR(c.s, s, 1e-12) << c.name;
        EXPECT_NEAR(c.r, r, 1e-12) << c.name;
        EXPECT_NEAR(c.d, d, 1e-12) << c.name;
        // The reported distance has to agree with the two reported points, not just with the
        // expected number.
        EXPECT_NEAR(d, std::hypot(q1[0] - q2[0], q1[1] - q2[1]), 1e-12) << c.name;
    }
}

TEST(HxVecLine2D, LineToSegmentClampsToNearerEnd)
{
    // The segment stands above the line y = 0 without reaching it, so its lower end S0 is nearest.
    const double Q[2] = {0, 0}, d[2] = {2, 0}, S0[2] = {1, 1}, S1[2] = {1, 3};
    double t, r, q1[2], q2[2], dist;
    ASSERT_EQ(0, hxVecInfLineToLineSegment2D(1e-9, Q, d, S0, S1, &t, &r, q1, q2, &dist));
    EXPECT_NEAR(0.5, t, 1e-12); // foot (1, 0) in units of d
    EXPECT_NEAR(0.0, r, 1e-12);
    EXPECT_NEAR(1.0, dist, 1e-12);
    const double z[2] = {0, 0};
    EXPECT_EQ(1, hxVecInfLineToLineSegment2D(1e-9, Q, z, S0, S1, &t, &r, q1, q2, &dist));
}

TEST(HxPntAvg, AverageAndEmptySet)
{
    const double p[6] = {1, 2, 3, 3, 6, -3};
    double o[3] = {9, 9, 9};
    ASSERT_EQ(0, hxPntAvg(1, p, o));
    EXPECT_EQ(1, o[0]);
    EXPECT_EQ(3, o[2]);
    ASSERT_EQ(0, hxPntAvg(2, p, o));
    EXPECT_DOUBLE_EQ(2, o[0]);
    EXPECT_DOUBLE_EQ(4, o[1]);
    EXPECT_DOUBLE_EQ(0, o[2]);
    // A count of zero or below gives 1 and leaves the output as it was.
    double keep[3] = {7, 7, 7};
    EXPECT_EQ(1, hxPntAvg(0, p, keep));
    EXPECT_EQ(1, hxPntAvg(-2, p, keep));
    EXPECT_EQ(7, keep[0]);
}
