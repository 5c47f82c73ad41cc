/*
 * Checks the planners against counts worked out by hand and against uniform positions recomputed
 * here. The tests go from degrees and breakpoint limits through span counts, balancing and
 * curvature-adapted spacing to refused input and the curvature dispatch. Most of them fill a Plan
 * through the public functions and compare its counts first, because the counts tell how many
 * buffer entries are meaningful.
 */
#include "vuq_mosaic/Dravok/plan/srfit_PlanBreakpoints.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The buffers have the full size a planner may write; the -1 filling makes entries it left alone
// stand out in ranges that do not contain -1.
struct Plan {
    int32_t nU = 0, nV = 0;
    std::vector<double> u = std::vector<double>(SRFIT_MAX_BREAKPOINTS, -1.0),
                        v = std::vector<double>(SRFIT_MAX_BREAKPOINTS, -1.0);
};

// Uses the same order of operations as the planner's uniform spacing, which is what lets some
// tests compare whole vectors for exact equality.
std::vector<double> Uniform(double a, double b, int nSpan)
{
    std::vector<double> out;
    for (int j = 0; j <= nSpan; ++j)
        out.push_back(a + j * (b - a) / nSpan);
    return out;
}

} // namespace

TEST(SrfitPlan, DegreesAndBreakpointLimitsFollowTheCountAndTheExtent)
{
    struct Case {
        int32_t n;
        double lx, ly;
        int32_t degree, cont, minU, maxU, minV, maxV;
    };
    // At a ratio of 0.2 the degree changes at trunc(9 / 0.2) = 45 points and the breakpoint limits
    // open up at trunc(16 / 0.2) = 80, so the counts sit on both sides of each bound. In the last
    // row e = 141 and the ceiling of 13 decides.
    const Case cases[] = {
        {44, 30, 30, 2, 1, 2, 2, 2, 2},   {45, 30, 30, 3, 2, 2, 2, 2, 2}, {79, 30, 30, 3, 2, 2, 2, 2, 2},
        {500, 30, 30, 3, 2, 2, 9, 2, 9},  // e = 10, d = 7, cap 9
        {500, 2.9, 12, 3, 2, 2, 2, 2, 6}, // short x: trunc(2.9 / 3) + 2; y: trunc(12 / 3) + 2
        {80, 30, 30, 3, 2, 2, 3, 2, 3},   // e = 4, d = 1, cap 3
        {100000, 1e6, 1e6, 3, 2, 2, 13, 2, 13},
    };
    for (const Case& c : cases) {
        // The ranges start away from zero, so a result that depended on position instead of extent
        // would show.
        const double rx[2] = {-1.0, -1.0 + c.lx}, ry[2] = {5.0, 5.0 + c.ly};
        int32_t du, cu, mnu, mxu, dv, cv, mnv, mxv;
        ASSERT_EQ(0, srfitPlanDegrees(c.n, rx, ry, 0.2, 3.0, &du, &cu, &mnu, &mxu, &dv, &cv, &mnv, &mxv));
        EXPECT_EQ(c.degree, du) << c.n;
        EXPECT_EQ(c.degree, dv) << c.n;
        EXPECT_EQ(c.cont, cu) << c.n;
        EXPECT_EQ(c.cont, cv) << c.n;
        EXPECT_EQ(c.minU, mnu) << c.n;
        EXPECT_EQ(c.maxU, mxu) << c.n;
        EXPECT_EQ(c.minV, mnv) << c.n;
        EXPECT_EQ(c.maxV, mxv) << c.n;
    }
    const double r[2] = {0, 1};
    int32_t d[8];
    EXPECT_EQ(1, srfitPlanDegrees(500, r, r, 0.0, 3.0, d, d + 1, d + 2, d + 3, d + 4, d + 5, d + 6, d + 7));
    EXPECT_EQ(1, srfitPlanDegrees(500, r, r, 0.2, -1.0, d, d + 1, d + 2, d + 3, d + 4, d + 5, d + 6, d + 7));
}

TEST(SrfitPlan, PlaneGivesOneSpanUnlessBalancingRaisesIt)
{
    const double plane[3] = {0.1, 0.2, 1.0};
    const double rx[2] = {0, 30}, ry[2] = {0, 30}, ryShort[2] = {0, 6};
    Plan p;
    // A plane has zero curvature, hence radius 10000: the estimate is 30 / (10000 * 0.05 * 3) * 5
    // = 0.1, which gives one span and two breakpoints.
    ASSERT_EQ(0, srfitPlanBreakpoints(1, plane, 1.0, 1, 3, 3, rx, ry, 2, 9, &p.nU, p.u.data(), 2, 9, &p.nV,
                                      p.v.data()));
    EXPECT_EQ(2, p.nU);
    EXPECT_EQ(2, p.nV);
    EXPECT_EQ(0.0, p.u[0]);
    EXPECT_EQ(30.0, p.u[1]);
    // Spans of 30 against 6: the long direction gets trunc(30 / 24) + 1 = 2.
    ASSERT_EQ(0, srfitPlanBreakpoints(1, plane, 1.0, 1, 3, 3, rx, ryShort, 2, 9, &p.nU, p.u.data(), 2, 9, &p.nV,
                                      p.v.data()));
    // Two spans of 15 beside one of 6 are within the four-to-one bound, so the short direction
    // keeps its single span.
    EXPECT_EQ(3, p.nU);
    EXPECT_EQ(2, p.nV);
    EXPECT_EQ(Uniform(0, 30, 2), std::vector<double>(p.u.begin(), p.u.begin() + 3));
}

TEST(SrfitPlan, FixedCurvatureFillsTheLimitsWithUniformSpans)
{
    const double k[2] = {10, 10};
    struct Case {
        double lx, ly;
        int32_t nU, nV;
    };
    // Radius 0.1: the estimate is huge, so maxBp - 1 = 8 spans, or
    // 1 + trunc(L / 2) on a short direction (balancing then may raise it).
    const Case cases[] = {{30, 30, 9, 9}, {1.5, 3.0, 2, 3}, {1.5, 30, 2, 9}};
    // For length 30 the estimate is 30 / (0.1 * 0.05 * 3) * 5 = 10000. In the last case the spans
    // are 1.5 and 30 / 8 = 3.75 long; their ratio of 0.4 is above 0.25, so balancing leaves them
    // alone.
    for (const Case& c : cases) {
        const double rx[2] = {2, 2 + c.lx}, ry[2] = {-1, -1 + c.ly};
        Plan p;
        ASSERT_EQ(0, srfitPlanUniformBreakpoints(k, 1.0, 3, 3, rx, ry, 2, 9, &p.nU, p.u.data(), 2, 9, &p.nV,
                                                 p.v.data()));
        EXPECT_EQ(c.nU, p.nU) << c.lx << " " << c.ly;
        EXPECT_EQ(c.nV, p.nV) << c.lx << " " << c.ly;
        const std::vector<double> u = Uniform(rx[0], rx[1], p.nU - 1), v = Uniform(ry[0], ry[1], p.nV - 1);
        for (int32_t j = 0; j < p.nU; ++j)
            EXPECT_DOUBLE_EQ(u[size_t(j)], p.u[size_t(j)]);
        for (int32_t j = 0; j < p.nV; ++j)
            EXPECT_DOUBLE_EQ(v[size_t(j)], p.v[size_t(j)]);
        // Exact equality holds here because the planner assigns the range end to the last
        // breakpoint instead of computing it.
        EXPECT_EQ(rx[1], p.u[size_t(p.nU - 1)]);
    }
}

TEST(SrfitPlan, CurvatureAdaptedSpacingPutsShortSpansWhereTheSurfaceBends)
{
    // z = 0.05 x^2 over [-30, 30]: the bending is strongest at x = 0.
    const double quad[6] = {0.05, 0, 0, 0, 0, 0};
    const double rx[2] = {-30, 30}, ry[2] = {0, 20};
    Plan uni, ada;
    ASSERT_EQ(0, srfitPlanBreakpoints(2, quad, 1.0, 1, 3, 3, rx, ry, 2, 13, &uni.nU, uni.u.data(), 2, 13, &uni.nV,
                                      uni.v.data()));
    ASSERT_EQ(0, srfitPlanBreakpoints(2, quad, 1.0, 2, 3, 3, rx, ry, 2, 13, &ada.nU, ada.u.data(), 2, 13, &ada.nV,
                                      ada.v.data()));
    // The spacing mode only places breakpoints after the counts are settled, so both modes must
    // agree on the count.
    ASSERT_EQ(uni.nU, ada.nU);
    ASSERT_GE(ada.nU, 4);
    EXPECT_EQ(-30.0, ada.u[0]);
    EXPECT_EQ(30.0, ada.u[size_t(ada.nU - 1)]);
    const double first = ada.u[1] - ada.u[0], middle = ada.u[size_t(ada.nU / 2)] - ada.u[size_t(ada.nU / 2 - 1)];
    EXPECT_GT(first, middle);
    // The small slack absorbs the rounding of the summed positions; the planner tests the widths
    // before summing them.
    for (int32_t j = 1; j < ada.nU; ++j)
        EXPECT_GE(ada.u[size_t(j)] - ada.u[size_t(j - 1)], 2.0 - 1e-12);
    // Spans that would fall below 2 units fall back to uniform breakpoints.
    const double small[2] = {0, 3};
    const double k10[6] = {5, 0, 5, 0, 0, 0};
    Plan s;
    ASSERT_EQ(0, srfitPlanBreakpoints(2, k10, 1.0, 2, 3, 3, small, small, 2, 9, &s.nU, s.u.data(), 2, 9, &s.nV,
                                      s.v.data()));
    // A length of 3 allows at most 1 + trunc(1.5) = 2 spans, and two spans that add up to 3 cannot
    // both reach 2. A single span would be the whole range in either mode.
    EXPECT_EQ(Uniform(0, 3, s.nU - 1), std::vector<double>(s.u.begin(), s.u.begin() + s.nU));
}

TEST(SrfitPlan, DegenerateRangesAndLimitsAreHandled)
{
    const double k[2] = {10, 10}, plane[3] = {0, 0, 1};
    const double point[2] = {5, 5}, r[2] = {0, 30}, rev[2] = {1, 0};
    Plan p;
    // A direction of zero length gets one span over its single value.
    ASSERT_EQ(0, srfitPlanUniformBreakpoints(k, 1.0, 3, 3, point, r, 2, 9, &p.nU, p.u.data(), 2, 9, &p.nV,
                                             p.v.data()));
    EXPECT_EQ(2, p.nU);
    EXPECT_EQ(5.0, p.u[0]);
    EXPECT_EQ(5.0, p.u[1]);
    EXPECT_EQ(9, p.nV);
    // Each refused call below has just one bad argument, so the code returned identifies the check
    // that caught it.
    EXPECT_EQ(1, srfitPlanBreakpoints(1, plane, 1.0, 1, 3, 3, r, r, 1, 9, &p.nU, p.u.data(), 2, 9, &p.nV, p.v.data()));
    EXPECT_EQ(1, srfitPlanBreakpoints(1, plane, 1.0, 1, 3, 3, r, r, 5, 4, &p.nU, p.u.data(), 2, 9, &p.nV, p.v.data()));
    EXPECT_EQ(2, srfitPlanBreakpoints(1, plane, 1.0, 1, 3, 3, rev, r, 2, 9, &p.nU, p.u.data(), 2, 9, &p.nV,
                                      p.v.data()));
    EXPECT_EQ(3, srfitPlanBreakpoints(1, plane, 0.0, 1, 3, 3, r, r, 2, 9, &p.nU, p.u.data(), 2, 9, &p.nV, p.v.data()));
    EXPECT_EQ(3, srfitPlanBreakpoints(1, plane, 1.0, 1, 0, 3, r, r, 2, 9, &p.nU, p.u.data(), 2, 9, &p.nV, p.v.data()));
    EXPECT_EQ(4, srfitPlanBreakpoints(5, plane, 1.0, 1, 3, 3, r, r, 2, 9, &p.nU, p.u.data(), 2, 9, &p.nV, p.v.data()));
    // A maximum beyond the buffer is lowered to it.
    const double wide[2] = {0, 1000};
    ASSERT_EQ(0, srfitPlanUniformBreakpoints(k, 1.0, 3, 3, wide, wide, 2, 500, &p.nU, p.u.data(), 2, 500, &p.nV,
                                             p.v.data()));
    // The limit of 500 becomes 64, and the large curvature asks for more than that, so all 63
    // possible spans are used.
    EXPECT_EQ(SRFIT_MAX_BREAKPOINTS, p.nU);
    EXPECT_EQ(1000.0, p.u[size_t(SRFIT_MAX_BREAKPOINTS - 1)]);
}

TEST(SrfitPlan, PolynomialCurvaturesByKind)
{
    const double xy[2] = {0, 0}, quad[6] = {0.5, 0, -1.5, 0, 0, 2};
    double k = 7, v[3];
    // At the origin the slopes are zero, so the curvature equals the second derivative: 2 * 0.5 =
    // 1 along x and 2 * -1.5 = -3 along y, with the sign kept.
    ASSERT_EQ(0, srfitPolyCurvatureU(xy, 2, quad, &k, v));
    EXPECT_NEAR(1.0, k, 1e-12);
    ASSERT_EQ(0, srfitPolyCurvatureV(xy, 2, quad, &k, v));
    EXPECT_NEAR(-3.0, k, 1e-12);
    // Resetting k to a value no call would give shows that a refused kind leaves the output alone.
    k = 7;
    EXPECT_EQ(1, srfitPolyCurvatureU(xy, 0, quad, &k, v));
    EXPECT_EQ(1, srfitPolyCurvatureV(xy, 5, quad, &k, v));
    EXPECT_EQ(7.0, k);
}
