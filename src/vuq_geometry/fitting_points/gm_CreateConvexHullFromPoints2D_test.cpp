/*
 * Checks the hull against hand-worked index lists, against triples whose turn vanishes in plain
 * double arithmetic, and on random grid clouds where the properties of a hull are tested instead
 * of a fixed answer. Empty and refused inputs are checked by return code. Hull turns the returned
 * array into a vector and frees it, so the tests that compare hulls need no cleanup.
 */
#include "vuq_geometry/fitting_points/gm_CreateConvexHullFromPoints2D.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <random>
#include <vector>

namespace {

std::vector<int32_t> Hull(const std::vector<double>& pts)
{
    int32_t n = -1;
    int32_t* pi = nullptr;
    EXPECT_EQ(0, gm_CalculateConvexHullOfPoints2D(int32_t(pts.size() / 2), pts.data(), &n, &pi));
    // A null array gives an empty vector whatever n holds.
    std::vector<int32_t> v(pi, pi + (pi ? n : 0));
    void* pv = pi;
    ax_free(&pv);
    return v;
}

} // namespace

TEST(GmConvexHull2D, HandWorkedSets)
{
    // In the square, entries 1, 2, 4 and 5 are the corners (0, 0), (2, 0), (2, 2) and (0, 2); the
    // others lie on edges, such as entry 3 at (1, 0), or inside.
    const struct {
        const char* name;
        std::vector<double> pts;
        std::vector<int32_t> hull;
    } cases[] = {
        {"one point", {2, 3}, {0}},
        {"copies of one point: lowest index", {1, 1, 1, 1, 1, 1}, {0}},
        {"two points, smaller first", {5, 0, -1, 2}, {1, 0}},
        {"collinear: the two extremes", {2, 2, 0, 0, 3, 3, 1, 1, -1, -1}, {4, 2}},
        {"square with edge and inner points",
         {1, 1, 0, 0, 2, 0, 1, 0, 2, 2, 0, 2, 2, 1, 0, 1, 0.5, 1.5, 1, 2},
         {1, 2, 4, 5}},
        {"duplicate corners keep the lowest index", {0, 0, 1, 0, 1, 1, 1, 0, 0, 0}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.hull, Hull(c.pts)) << c.name;
    }
}

TEST(GmConvexHull2D, NearlyCollinearTurnIsDecidedExactly)
{
    // P = (0.5 + d, 0.5), Q = (12, 12), R = (24, 24): the cross product is
    // -12 d, but the differences 11.5 - d and 23.5 - d round to 11.5 and 23.5
    // in plain doubles, which would call every such triple collinear.
    const struct {
        const char* name;
        // d is one step of a double away from 0.5, 2^-53 upwards and 2^-54 downwards, so P leaves
        // the line by the least amount that x can hold.
        double d;
        std::vector<int32_t> hull;
    } cases[] = {
        {"P below the line: Q on the upper chain", std::ldexp(1.0, -53), {0, 2, 1}},
        {"P above the line: Q on the lower chain", -std::ldexp(1.0, -54), {0, 1, 2}},
        {"exactly collinear: Q dropped", 0.0, {0, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.hull, Hull({0.5 + c.d, 0.5, 12, 12, 24, 24})) << c.name;
}

TEST(GmConvexHull2D, EmptyAndNullOutputs)
{
    int32_t n = 5;
    // Starts as a non-null address, so the nullptr check below shows that the call cleared it.
    int32_t* pi = reinterpret_cast<int32_t*>(&n);
    EXPECT_EQ(0, gm_CalculateConvexHullOfPoints2D(0, nullptr, &n, &pi));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pi);
    EXPECT_EQ(0, gm_CalculateConvexHullOfPoints2D(-3, nullptr, &n, &pi));
    const double p[2] = {0, 0};
    EXPECT_EQ(99, gm_CalculateConvexHullOfPoints2D(1, p, nullptr, &pi));
    EXPECT_EQ(99, gm_CalculateConvexHullOfPoints2D(1, p, &n, nullptr));
    // A NaN has no place in the sort's order: refused, not guessed at.
    const double withNan[6] = {0, 0, 4, 0, std::nan(""), 1};
    EXPECT_EQ(99, gm_CalculateConvexHullOfPoints2D(3, withNan, &n, &pi));
    // Points announced but not given: refused, not read.
    EXPECT_EQ(99, gm_CalculateConvexHullOfPoints2D(3, nullptr, &n, &pi));
}

TEST(GmConvexHull2D, RandomCloudsAreEnclosedByAStrictlyConvexHull)
{
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    for (const int n : {3, 17, 500}) {
        std::vector<double> pts(size_t(2 * n));
        for (double& x : pts)
            x = std::round(d(gen) * 8.0) / 8.0; // a coarse grid: many ties and collinear runs
        const std::vector<int32_t> h = Hull(pts);
        ASSERT_GE(h.size(), 1u);
        auto P = [&](int32_t i) { return std::array<double, 2>{pts[size_t(2 * i)], pts[size_t(2 * i + 1)]}; };
        // Starts at the lexicographically smallest point.
        for (int i = 0; i < n; ++i) {
            const auto a = P(h[0]), b = P(i);
            EXPECT_TRUE(a[0] < b[0] || (a[0] == b[0] && a[1] <= b[1]));
        }
        const size_t m = h.size();
        // A cloud can collapse to a point or a line, above all with n = 3, and then there is no
        // turn to test.
        if (m < 3)
            continue;
        // The modulo closes the polygon, so the turns at the last and first vertices are tested
        // too.
        for (size_t k = 0; k < m; ++k) {
            const auto a = P(h[k]), b = P(h[(k + 1) % m]), c = P(h[(k + 2) % m]);
            // Exact on this grid: strict left turns only.
            EXPECT_GT((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]), 0.0);
            for (int i = 0; i < n; ++i) {
                const auto q = P(i);
                // Zero is allowed because grid points may lie on an edge; a negative value means a
                // point outside.
                EXPECT_GE((b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0]), 0.0) << n;
            }
        }
    }
}
