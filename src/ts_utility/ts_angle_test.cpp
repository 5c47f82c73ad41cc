/*
 * Checks the angle, range and projection functions against small inputs worked out by hand,
 * looking at the return code, the outputs and the text left on the error stack. Case tables drive
 * the arc and covering-range tests, where the order of the angles decides the branch. The fixture
 * clears the error stack around each test, so an entry read through Top comes from a call in the
 * same test. The last test compares kernel entries with the functions they forward to.
 */
#include "ts_utility/ts_angle.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const double c_dPi = 3.14159265358979323846;

class TsAngle : public ::testing::Test {
protected:
    // The error stack outlives a single test, so without this an entry from an earlier test could
    // satisfy or break a check on Top.
    void SetUp() override { erClear(); }
    void TearDown() override { erClear(); }
    // Taking the entry off means a second check needs a new failure; the text reads function,
    // code, comment.
    static std::string Top() { return ertest::PopTop(); }
};

} // namespace

TEST_F(TsAngle, PointAndValueCoincidence)
{
    // The squared distance is 0.36 + 0.64 = 1, exactly on the limit for tolerance 1, which shows
    // that the comparison is strict.
    const double a[3] = {0, 0, 0}, b[3] = {0.6, 0.8, 0};
    int iSame = -1;
    ASSERT_EQ(0, ts_SamePoint(1.0, 3, a, b, &iSame));
    EXPECT_EQ(0, iSame); // distance 1 is not below 1
    ASSERT_EQ(0, ts_SamePoint(1.0 + 1e-12, 3, a, b, &iSame));
    EXPECT_EQ(1, iSame);
    EXPECT_EQ(1, ts_SamePoint(-1.0, 3, a, b, &iSame));

    // Searching from the end, (7,7) misses and (0,0) then matches the first two coordinates of a.
    const double adPts[6] = {5, 5, 0, 0, 7, 7}; // three 2D points
    int iFound = -1;
    ASSERT_EQ(0, ts_CheckSamePoint2D(0.1, 3, a, adPts, &iFound));
    EXPECT_EQ(1, iFound);
    // The same six numbers now read as two 3D points, (5,5,0) and (0,7,7); neither is near b, and
    // a search without a match still returns 0.
    ASSERT_EQ(0, ts_CheckSamePoint3D(0.1, 2, b, adPts, &iFound));
    EXPECT_EQ(0, iFound);
    // With no points to search, null pointers are accepted; a count of -1 is an error.
    ASSERT_EQ(0, ts_CheckSamePoint(0.1, 0, 3, nullptr, nullptr, &iFound));
    EXPECT_EQ(0, iFound);
    EXPECT_EQ(1, ts_CheckSamePoint(0.1, -1, 3, a, adPts, &iFound));
    EXPECT_EQ(1, ts_CheckSamePoint3D(-0.1, 2, a, adPts, &iFound));
    // The entry names ts_CheckSamePoint although the 3D variant was called: the negative tolerance
    // is refused by ts_SamePoint and reported by the general search.
    EXPECT_EQ("ts_CheckSamePoint 1 ts_SamePoint", Top());

    const double adV[3] = {1.0, 2.0, 3.0};
    // The value is 0.005 away from 2, inside tolerance 0.01 but outside 0.001.
    ASSERT_EQ(0, ts_CheckSameValue(0.01, 3, 2.005, adV, &iFound));
    EXPECT_EQ(1, iFound);
    ASSERT_EQ(0, ts_CheckSameValue(0.001, 3, 2.005, adV, &iFound));
    EXPECT_EQ(0, iFound);
    EXPECT_EQ(1, ts_CheckSameValue(0.01, 3, 2.0, nullptr, &iFound));
}

TEST_F(TsAngle, ArcThroughThreeAngles)
{
    struct Case {
        double a, b, c;
        double start, end;
        int sense;
    };
    const double T = 2 * c_dPi;
    // The range is increasing whatever the sense, so a clockwise arc has its ends swapped. For {1,
    // 0.5, 2} the path falls from 1 through 0.5 and over the seam to 2; read upwards it runs from
    // 2 to 1 + 2 pi, with sense 1. An end beyond the seam gets a whole turn added.
    const Case aCase[] = {
        {0, c_dPi / 2, c_dPi, 0, c_dPi, -1},
        {c_dPi, c_dPi / 2, 0, 0, c_dPi, 1},
        {1, 0.5, 2, 2, 1 + T, 1},   // b < a < c
        {2, 0.5, 1, 2, 1 + T, -1},  // b < c < a
        {1, 3, 2, 2, 1 + T, 1},     // a < c < b
        {3, 4, 1, 3, 1 + T, -1},    // c < a < b
        {3, 2, 1, 1, 3, 1},         // c < b < a
    };
    for (const Case& c : aCase) {
        // None of these start values is a valid result, so an output left unwritten fails the
        // checks below.
        double s = -9, e = -9;
        int iSense = 0;
        ASSERT_EQ(0, ts_CWorCCW(c.a, c.b, c.c, &s, &e, &iSense)) << c.a << " " << c.b << " " << c.c;
        EXPECT_DOUBLE_EQ(c.start, s);
        EXPECT_DOUBLE_EQ(c.end, e);
        EXPECT_EQ(c.sense, iSense);
    }
    double s, e;
    int iSense;
    // With b equal to a the direction of travel is undefined, which has its own code 2.
    EXPECT_EQ(2, ts_CWorCCW(1, 1, 2, &s, &e, &iSense));
    EXPECT_EQ("ts_CWorCCW 2 Same Point", Top());
    // Angles must already be normalised: both a negative angle and exactly 2 pi are refused.
    EXPECT_EQ(1, ts_CWorCCW(-0.1, 1, 2, &s, &e, &iSense));
    EXPECT_EQ("ts_CWorCCW 1 Unsuitable Range", Top());
    EXPECT_EQ(1, ts_CWorCCW(0, 1, T, &s, &e, &iSense));

    const double z[3] = {0, 0, 1}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    // Seen along the axis by the right-hand rule, x to y is counter-clockwise; swapping the
    // vectors flips the sense, and equal vectors give no rotation to judge.
    ASSERT_EQ(0, ts_CWorCCWV(z, x, y, &iSense));
    EXPECT_EQ(-1, iSense);
    ASSERT_EQ(0, ts_CWorCCWV(z, y, x, &iSense));
    EXPECT_EQ(1, iSense);
    EXPECT_EQ(1, ts_CWorCCWV(z, x, x, &iSense));
    EXPECT_EQ("ts_CWorCCWV 1 zero rotation", Top());

    double lo, hi;
    // Only the order of the two values matters here: 3 to 1 falls, so the sense is 1 and the range
    // is stored as [1, 3], without any wrap over the seam.
    ASSERT_EQ(0, ts_RevNRev(3, 1, &lo, &hi, &iSense));
    EXPECT_EQ(1.0, lo);
    EXPECT_EQ(3.0, hi);
    EXPECT_EQ(1, iSense);
    ASSERT_EQ(0, ts_RevNRev(1, 3, &lo, &hi, &iSense));
    EXPECT_EQ(-1, iSense);
    EXPECT_EQ(1, ts_RevNRev(2, 2, &lo, &hi, &iSense));
    EXPECT_EQ("ts_RevNRev 1 Same Point", Top());
}

TEST_F(TsAngle, LinearRangeExtension)
{
    double lo = -9, hi = -9;
    int iKind = -1;
    // 1.05 lies within [-0.1, 1.1], so the outputs are not written and the caller must go on using
    // its own range.
    ASSERT_EQ(0, ts_OverRange(0.1, 1.05, 0, 1, &lo, &hi, &iKind));
    EXPECT_EQ(0, iKind);
    EXPECT_EQ(-9.0, lo); // untouched
    // The new bound is x itself, without the tolerance added.
    ASSERT_EQ(0, ts_OverRange(0.1, -0.5, 0, 1, &lo, &hi, &iKind));
    EXPECT_EQ(1, iKind);
    EXPECT_EQ(-0.5, lo);
    EXPECT_EQ(1.0, hi);
    ASSERT_EQ(0, ts_OverRange(0.1, 2, 0, 1, &lo, &hi, &iKind));
    EXPECT_EQ(2, iKind);
    EXPECT_EQ(0.0, lo);
    EXPECT_EQ(2.0, hi);
    EXPECT_EQ(1, ts_OverRange(0.1, 2, 1, 0.5, &lo, &hi, &iKind));
    EXPECT_EQ("ts_OverRange 1 Unsuitable Range", Top());
}

TEST_F(TsAngle, AngleRanges)
{
    int iSame = 0;
    // The raw difference is nearly 2 pi, but across the seam the gap is 0.0002, which on radius 1
    // is an arc length below 0.001.
    ASSERT_EQ(0, ts_SameAngle(0.001, 1.0, 0.0001, 2 * c_dPi - 0.0001, &iSame));
    EXPECT_EQ(1, iSame);
    ASSERT_EQ(0, ts_SameAngle(0.001, 1.0, 0.1, 0.2, &iSame));
    EXPECT_EQ(0, iSame);
    ASSERT_EQ(0, ts_SameAngle(0.001, 1.0, 1.0, 1.0 + 4 * c_dPi, &iSame));
    EXPECT_EQ(1, iSame);

    double s = 0, e = 0;
    int iKind = -1;
    // The start 7 is brought down one turn to about 0.7168. The span misses a full turn by only
    // 0.0001, so the end becomes start + 2 pi instead of the shifted input.
    ASSERT_EQ(0, ts_Set2AngleRange(0.001, 7, 7 + 2 * c_dPi - 0.0001, 1.0, &s, &e, &iKind));
    EXPECT_EQ(1, iKind);
    EXPECT_NEAR(7 - 2 * c_dPi, s, 1e-15);
    EXPECT_DOUBLE_EQ(s + 2 * c_dPi, e);
    ASSERT_EQ(0, ts_Set2AngleRange(0.001, 1, 1.0005, 1.0, &s, &e, &iKind));
    EXPECT_EQ(0, iKind);
    // Both ends move by the same turn, so -1 to 1 becomes about 5.283 to 7.283 and keeps its
    // length of 2.
    ASSERT_EQ(0, ts_Set2AngleRange(0.001, -1, 1, 1.0, &s, &e, &iKind));
    EXPECT_EQ(2, iKind);
    EXPECT_NEAR(2 * c_dPi - 1, s, 1e-15);
    EXPECT_NEAR(2 * c_dPi + 1, e, 1e-15);
    EXPECT_EQ(1, ts_Set2AngleRange(0.001, 2, 1, 1.0, &s, &e, &iKind));
    EXPECT_EQ("ts_Set2AngleRange 1 Input Error", Top());

    struct Case {
        double a, b, c;
        int kind;
        double start, end;
    };
    // Equal ends alone mean a full circle; only when the middle angle agrees as well is it kind 3.
    // In the last row 1e-5 is within tolerance of 0, and the returned start is 0, not the input.
    const Case aCase[] = {
        {1, 3, 1, 1, 1, 1 + 2 * c_dPi},  // a = c: full circle
        {1, 1, 2, 0, 1, 2},              // the middle angle on the start
        {2, 2, 2, 3, 2, 2},              // all equal
        {0, c_dPi / 2, c_dPi, 2, 0, c_dPi},
        {1e-5, 1, 2, 2, 0, 2},           // a snapped to 0
    };
    for (const Case& c : aCase) {
        ASSERT_EQ(0, ts_Set3AngleRange(0.001, c.a, c.b, c.c, 1.0, &s, &e, &iKind));
        EXPECT_EQ(c.kind, iKind) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(c.start, s, 1e-15);
        EXPECT_NEAR(c.end, e, 1e-15);
    }
}

TEST_F(TsAngle, CoveringAngleRanges)
{
    const double T = 2 * c_dPi;
    struct Case {
        double a1, a2, b1, b2;
        double start, end;
        int flag;
    };
    // In the second row the direct cover 0 to 6 has length 6, while 5 to 1 + 2 pi has about 2.283
    // and wins. In the fifth row A is moved down a turn to about [-0.283, 0.5] and then joined to
    // [1, 2].
    const Case aCase[] = {
        {1, 2, 0.5, 3, 0.5, 3, 0},           // A inside B: B itself
        {0, 1, 5, 6, 5, T + 1, 1},           // the shorter way across the seam
        {1, 2, 3, 4, 1, 4, 1},               // apart, joined the direct way
        {0.5, 2, 1, 3, 0.5, 3, 1},           // overlap, A sticks out
        {6, T + 0.5, 1, 2, 6 - T, 2, 1},     // A crosses the seam: joined through it
        {1, 2, 6, T + 0.5, 6, T + 2, 1},     // B crosses the seam
        {6, T + 1, 5.5, T + 2, 5.5, T + 2, 0},  // both cross, A inside B
        {T + 1, T + 2, T + 0.5, T + 3, T + 0.5, T + 3, 0},  // whole turns are taken off and put back on B's middle
    };
    for (const Case& c : aCase) {
        double s = 0, e = 0;
        int iFlag = -5;
        ASSERT_EQ(0, ts_OverAngleRange(c.a1, c.a2, c.b1, c.b2, &s, &e, &iFlag)) << c.a1 << " " << c.b1;
        EXPECT_NEAR(c.start, s, 1e-12) << c.a1 << " " << c.b1;
        EXPECT_NEAR(c.end, e, 1e-12) << c.a1 << " " << c.b1;
        EXPECT_EQ(c.flag, iFlag) << c.a1 << " " << c.b1;
        // This fixes which turn the result is given in: [6 - 2 pi, 2] holds the middle 1.5 of B =
        // [1, 2], whereas the same arc one turn higher would not.
        const double m = 0.5 * (c.b1 + c.b2);
        EXPECT_TRUE(s <= m && m <= e);
    }
    double s, e;
    int iFlag;
    EXPECT_EQ(1, ts_OverAngleRange(2, 1, 0, 1, &s, &e, &iFlag));
    EXPECT_EQ("ts_OverAngleRange 1 Input Error", Top());
    // B spans 7, more than one turn, and the code differs from that for a reversed range.
    EXPECT_EQ(2, ts_OverAngleRange(0, 1, 0, 7, &s, &e, &iFlag));
    EXPECT_EQ(-1, ts_OverAngleRange(0, 1, 0, 2, nullptr, &e, &iFlag));
    EXPECT_EQ("ts_OverAngleRange -1 Invalid Input", Top());
}

TEST_F(TsAngle, ProjectionsAndIntersections)
{
    const double p[3] = {1, 2, 3}, o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    double f[3], d = 0, t = 0;
    // The foot is (1, 0, 0), leaving an offset of (0, 2, 3) and so a distance of sqrt(4 + 9).
    ASSERT_EQ(0, ts_PntProjLin(p, o, x, f, &d, &t));
    EXPECT_EQ(1.0, t);
    EXPECT_DOUBLE_EQ(std::sqrt(13.0), d);
    EXPECT_EQ(1.0, f[0]);
    EXPECT_EQ(1, ts_PntProjLin(nullptr, o, x, f, &d, &t));

    const double q[3] = {0, 0, 5};
    // The distance is 3 - 5 = -2, negative because the point lies on the side the normal points
    // away from.
    ASSERT_EQ(0, ts_PntProjPln(p, q, z, f, &d));
    EXPECT_EQ(-2.0, d);
    EXPECT_EQ(5.0, f[2]);
    EXPECT_EQ(2.0, f[1]);
    EXPECT_EQ(1, ts_PntProjPln(p, q, z, nullptr, &d));

    const double dir[3] = {1, 1, 1};
    // The line is (t, t, t) and reaches the plane z = 5 at t = 5.
    ASSERT_EQ(0, ts_PntLinPln(1e-9, o, dir, q, z, f));
    EXPECT_EQ(5.0, f[0]);
    EXPECT_EQ(5.0, f[2]);
    EXPECT_EQ(2, ts_PntLinPln(1e-9, o, x, q, z, f)); // parallel to the plane

    // x = 1, y = 2, z = 3 from three planes through p
    const double adTol[2] = {1e-6, 1e-12};
    const double y[3] = {0, 1, 0};
    double r[3];
    ASSERT_EQ(0, ts_PntOn3Pln(adTol, p, p, p, x, y, z, r));
    EXPECT_NEAR(1.0, r[0], 1e-15);
    EXPECT_NEAR(2.0, r[1], 1e-15);
    EXPECT_NEAR(3.0, r[2], 1e-15);
    const double z2[3] = {0, 0, 2};
    EXPECT_EQ(9, ts_PntOn3Pln(adTol, p, p, q, x, z, z2, r)); // two parallel planes
    EXPECT_EQ(1, ts_PntOn3Pln(nullptr, p, p, p, x, y, z, r));
    // The stack was empty when the test began, so this covers the failing calls above too: they
    // report through their return code alone.
    EXPECT_EQ("", Top()); // nothing logged

    // (1, 0, 2) about z by pi/2 -> (0, 1, 2)
    const double v[3] = {1, 0, 2};
    // Only the part across the axis turns; the component 2 along z is kept.
    ASSERT_EQ(0, ts_RotateVec(1e-12, v, z, c_dPi / 2, r));
    EXPECT_NEAR(0.0, r[0], 1e-15);
    EXPECT_NEAR(1.0, r[1], 1e-15);
    EXPECT_NEAR(2.0, r[2], 1e-15);
    // a vector along the axis stays
    ASSERT_EQ(0, ts_RotateVec(1e-12, z2, z, 1.0, r));
    EXPECT_EQ(2.0, r[2]);
    EXPECT_EQ(0.0, r[0]);
    EXPECT_EQ(1, ts_RotateVec(1e-12, nullptr, z, 1.0, r));

    double a1[3], a2[3];
    ASSERT_EQ(0, ts_CalcLocalAxisSystemFromNormalVector(1e-9, z, a1, a2));
    EXPECT_EQ(1.0, a1[0]);
    EXPECT_EQ(1.0, a2[1]);
}

TEST_F(TsAngle, KernelEntriesForwardUnchanged)
{
    // The two sets of outputs start out different, so they cannot agree merely because neither
    // call wrote them.
    double s1 = 0, e1 = 0, s2 = 1, e2 = 1;
    int k1 = -1, k2 = -2;
    EXPECT_EQ(ts_Set3AngleRange(0.001, 1, 3, 1, 1.0, &s1, &e1, &k1), ax_Set3AngleRange(0.001, 1, 3, 1, 1.0, &s2, &e2, &k2));
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(k1, k2);
    EXPECT_EQ(2, ax_CWorCCW(1, 1, 2, &s2, &e2, &k2));
    // The entry carries the ts_ name, so forwarding puts no entry of its own on top.
    EXPECT_EQ("ts_CWorCCW 2 Same Point", Top());
    const double p[3] = {0, 0, 0}, d[3] = {1, 0, 0}, q[3] = {0, 0, 1}, n[3] = {0, 0, 1};
    double r[3];
    EXPECT_EQ(2, ax_PntLinPln(1e-9, p, d, q, n, r));
}
