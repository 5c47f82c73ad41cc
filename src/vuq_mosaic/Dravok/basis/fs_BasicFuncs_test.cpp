/*
 * Checks the B-spline arithmetic against knot vectors, spans and basis values worked out by hand,
 * and against properties that hold for any basis: values that sum to 1 and derivatives that match
 * difference quotients. Refused input is tested together with what it leaves in the output arrays.
 * The tests are independent of each other and need no fixture.
 */
#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(FsBasicFuncs, ClampedKnotVectorsAndControlPointCounts)
{
    const struct {
        const char* name;
        int p, c;
        std::vector<double> bp;
        std::vector<double> knots;
    } cases[] = {
        {"cubic C2", 3, 2, {0, 1, 2, 3}, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3}},
        {"cubic C1", 3, 1, {0, 1, 2}, {0, 0, 0, 0, 1, 1, 2, 2, 2, 2}},
        {"single Bezier span", 4, 0, {-1, 2}, {-1, -1, -1, -1, -1, 2, 2, 2, 2, 2}},
        {"linear C0", 1, 0, {0, 0.5, 1}, {0, 0, 0.5, 1, 1}},
    };
    for (const auto& c : cases) {
        // The array is larger than any case needs, so a wrong knot count shows up as a failed
        // comparison of m and not as an overrun.
        std::vector<double> t(32, -9.0);
        int32_t m = 0;
        ASSERT_EQ(0, fs_MakeKnotVector(c.p, c.c, int32_t(c.bp.size()), c.bp.data(), &m, t.data())) << c.name;
        ASSERT_EQ(int32_t(c.knots.size()), m) << c.name;
        for (int i = 0; i < m; ++i)
            EXPECT_EQ(c.knots[size_t(i)], t[size_t(i)]) << c.name << " " << i;
        // Ties the two functions together: control points are knots minus order, for example 10 -
        // 3 - 1 = 6 for the cubic C2 case.
        EXPECT_EQ(m - c.p - 1, fs_CalcCtrlPntCount(c.p, c.c, int32_t(c.bp.size()))) << c.name;
    }
    // One array serves three refusals because the checks run in a fixed order: continuity first,
    // then the breakpoint count, then the ascending order that the repeated 1 breaks. The -1 in m
    // shows that a refusal writes no count.
    const double bad[3] = {0, 1, 1};
    double t[16];
    int32_t m = -1;
    EXPECT_EQ(1, fs_MakeKnotVector(3, 3, 3, bad, &m, t));
    EXPECT_EQ(2, fs_MakeKnotVector(3, 2, 1, bad, &m, t));
    EXPECT_EQ(3, fs_MakeKnotVector(3, 2, 3, bad, &m, t)); // zero-length span
    EXPECT_EQ(-1, m);
    EXPECT_EQ(0, fs_CalcCtrlPntCount(2, 2, 4));
    // A degree whose knot count passes 32 bits: the count would wrap to a
    // small or negative buffer size while the knot vector ran on.
    const double two[2] = {0, 1};
    t[0] = -9.0;
    EXPECT_EQ(0, fs_CalcCtrlPntCount(std::numeric_limits<int32_t>::max(), 0, 2));
    EXPECT_EQ(0, fs_CalcCtrlPntCount(1 << 30, 0, 2));
    EXPECT_EQ(4, fs_MakeKnotVector(1 << 30, 0, 2, two, &m, t));
    EXPECT_EQ(-1, m);
    EXPECT_EQ(-9.0, t[0]);
    // Here 2 (p + 1) is 2^31 - 2, just within 32 bits; one degree more gives 2^31 and is refused.
    EXPECT_EQ((1 << 30) - 1, fs_CalcCtrlPntCount((1 << 30) - 2, 0, 2)) << "the largest that fits";
}

TEST(FsBasicFuncs, SpanSearchesAtKnotsAndOutsideTheDomain)
{
    // Cubic C2 on breakpoints 0, 1, 2, 3: spans 3, 4, 5 of the full vector.
    const double t[10] = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
    const double bp[4] = {0, 1, 2, 3};
    const int32_t mult[4] = {4, 1, 1, 4};
    const struct {
        double u;
        int32_t knotSpan;   // left span at an interior knot
        int32_t breakSpan;  // right span at an interior breakpoint
        int32_t knotsUpTo;
    } cases[] = {
        {-0.5, 3, 1, 4}, {0.0, 3, 1, 4}, {0.5, 3, 1, 4}, {1.0, 3, 2, 5},
        {1.5, 4, 2, 5},  {2.0, 4, 3, 6}, {3.0, 5, 3, 6}, {3.5, 6, 3, 6},
    };
    // The two searches differ only at interior knots. At u = 1 the knot search stays in span 3,
    // which is [0, 1], while the breakpoint search moves on to span 2, which is [1, 2], with 4 + 1
    // = 5 knots up to it.
    for (const auto& c : cases) {
        EXPECT_EQ(c.knotSpan, fs_FindKnotSpan(4, 10, t, c.u)) << c.u;
        int32_t out[2] = {0, 0};
        fs_FindBreakpointSpan(3, 3, 0, bp, mult, c.u, out);
        EXPECT_EQ(c.knotsUpTo, out[0]) << c.u;
        EXPECT_EQ(c.breakSpan, out[1]) << c.u;
        int32_t uni[2] = {0, 0};
        // With a uniform multiplicity the multiplicity array is not read, so null is allowed, and
        // 4 + (j - 1) * 1 must equal the sum of the listed multiplicities.
        fs_FindBreakpointSpan(3, 3, 1, bp, nullptr, c.u, uni);
        EXPECT_EQ(out[0], uni[0]) << c.u;
    }
}

TEST(FsBasicFuncs, CubicBezierBasisAndDerivativesHandWorked)
{
    const double t[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    // The first derivatives are 3 times the differences of the quadratic Bernstein values 0.25,
    // 0.5, 0.25, so the first is 3 * (0 - 0.25) = -0.75 and the third is 3 * (0.5 - 0.25) = 0.75.
    const double expect[3][4] = {
        {0.125, 0.375, 0.375, 0.125}, // Bernstein at 1/2
        {-0.75, -0.75, 0.75, 0.75},   // first derivatives
        {3.0, -3.0, -3.0, 3.0},       // second derivatives
    };
    for (int a = 0; a <= 2; ++a) {
        double N[4];
        ASSERT_EQ(0, fs_CalcBasisFuncs(4, 4, a, t, 0.5, N));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(expect[a][i], N[i], 1e-15) << a << " " << i;
    }
    // Beyond the last knot: clamped, the last function is 1.
    double N[4];
    fs_CalcBasisFuncs(4, 4, 0, t, 7.0, N);
    EXPECT_EQ(1.0, N[3]);
    EXPECT_EQ(0.0, N[0]);
}

TEST(FsBasicFuncs, BasisOnNonUniformKnotsMatchesPartitionAndFiniteDifferences)
{
    // Quadratic C0/C1 mix with a double interior knot.
    const double t[9] = {0, 0, 0, 0.3, 1.1, 1.1, 2, 2, 2};
    const int k = 3, n = 6;
    // The samples keep well away from the knots 0.3 and 1.1, so u - h and u + h lie in the same
    // span and the difference quotient never crosses a kink.
    for (double u = 0.05; u < 2.0; u += 0.173) {
        double N[6], D[6], Np[6], Nm[6];
        ASSERT_EQ(0, fs_CalcBasisFuncs(k, n, 0, t, u, N));
        ASSERT_EQ(0, fs_CalcBasisFuncs(k, n, 1, t, u, D));
        double s = 0.0, sd = 0.0;
        for (int i = 0; i < n; ++i)
            s += N[i], sd += D[i];
        EXPECT_NEAR(1.0, s, 1e-14) << u;
        EXPECT_NEAR(0.0, sd, 1e-12) << u;
        const double h = 1e-6;
        fs_CalcBasisFuncs(k, n, 0, t, u + h, Np);
        fs_CalcBasisFuncs(k, n, 0, t, u - h, Nm);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR((Np[i] - Nm[i]) / (2 * h), D[i], 1e-6) << u << " " << i;
    }
    // At the interior knot 0.3 the left span is taken: N_0 of the span
    // [0, 0.3] is (1 - u / 0.3)^2 = 0 there, N_1, N_2 non-zero.
    double N[6];
    fs_CalcBasisFuncs(k, n, 0, t, 0.3, N);
    EXPECT_NEAR(0.0, N[0], 1e-15);
    EXPECT_EQ(0.0, N[3]);
    // At the double knot 1.1 the basis interpolates control point 3.
    fs_CalcBasisFuncs(k, n, 0, t, 1.1, N);
    EXPECT_NEAR(1.0, N[3], 1e-15);
}

TEST(FsBasicFuncs, BasisRefusesSizesBeyondItsWorkArea)
{
    std::vector<double> t(4100, 0.0), N(4100, 5.0);
    for (size_t i = 0; i < t.size(); ++i)
        t[i] = double(i);
    // The refused call still zeroes the output, which was filled with 5 beforehand; the next call
    // has 2044 + 4 = 2048 and just fits.
    EXPECT_EQ(1, fs_CalcBasisFuncs(4, 2045, 0, t.data(), 10.0, N.data())); // 2045 + 4 > 2048
    EXPECT_EQ(0.0, N[100]);
    EXPECT_EQ(0, fs_CalcBasisFuncs(4, 2044, 0, t.data(), 10.0, N.data()));
    EXPECT_EQ(2, fs_CalcBasisFuncs(4, 8, 3, t.data(), 10.0, N.data()));
    EXPECT_EQ(1, fs_CalcBasisFuncs(0, 8, 0, t.data(), 10.0, N.data()));
}

TEST(FsBasicFuncs, CollapseAndCountDistinct)
{
    double knots[9] = {2, 0, 1, 0, 2, 0, 1.5, 2, 0};
    double bp[9];
    int32_t mult[9], nb = 0;
    EXPECT_EQ(0, fs_CollapseKnots(9, knots, &nb, bp, mult));
    ASSERT_EQ(4, nb);
    const double eb[4] = {0, 1, 1.5, 2};
    const int32_t em[4] = {4, 1, 1, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(eb[i], bp[i]);
        EXPECT_EQ(em[i], mult[i]);
    }
    EXPECT_EQ(0.0, knots[3]);
    EXPECT_EQ(2.0, knots[8]);
    // Relies on the collapse above having sorted the knots in place, since the count only compares
    // neighbours.
    EXPECT_EQ(4, fs_CountDistinctValues(9, knots));
    EXPECT_EQ(1, fs_CountDistinctValues(0, nullptr));
    const double close[3] = {1.0, 1.0 + 1e-101, 2.0};
    EXPECT_EQ(2, fs_CountDistinctValues(3, close));
}
