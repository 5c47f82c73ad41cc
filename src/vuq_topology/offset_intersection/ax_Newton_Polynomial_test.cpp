/*
 * Tests polynomial evaluation by itself and then the Newton iteration built on it, including the
 * exits that find no root. The iteration cases compare return code, final iterate and logged text
 * together, because a failed run must still hand back a finite iterate.
 */
#include "vuq_topology/offset_intersection/ax_Evaluate.h"
#include "vuq_topology/offset_intersection/ax_Newton_Polynomial.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Coefficients are in descending powers. For 2, 0, -1, 5 at x = -2 the value sums run 2, -4, 7, -9
// and the derivative sums 2, -8, 23.
TEST(PolynomialEvaluate, ValueAndDerivative)
{
    const struct {
        std::vector<double> vCoeff;
        double x, dValue, dDerivative;
    } CASES[] = {
        {{7}, 3, 7, 0},
        {{2, 3}, 4, 11, 2},
        {{1, -3, 2}, 5, 12, 7},
        {{2, 0, -1, 5}, -2, -9, 23},
        {{1, 0, 0, 0, -16}, 2, 0, 32},
    };
    for (const auto& z : CASES) {
        const int n = static_cast<int>(z.vCoeff.size()) - 1;
        double v = -99, d = -99;
        ASSERT_EQ(0, ax_Evaluate(z.x, n, z.vCoeff.data(), &v, &d)) << n;
        EXPECT_DOUBLE_EQ(z.dValue, v) << n;
        EXPECT_DOUBLE_EQ(z.dDerivative, d) << n;
    }
    // Degree -1 is refused before either output is written, so both markers must survive.
    const double c[1] = {1};
    double v = -99, d = -99;
    EXPECT_EQ(1, ax_Evaluate(1, -1, c, &v, &d));
    EXPECT_EQ(-99, v);
    EXPECT_EQ(-99, d);
}

// In the cycle case the step from 0 is 0 - 2 / -2 = 1 and the step from 1 is 1 - 1 / 1 = 0, so an
// odd limit of 7 ends on 1.
TEST(NewtonPolynomial, RootsAndStops)
{
    const struct {
        const char* acName;
        std::vector<double> vCoeff;
        int nMaxIter;
        double dStart;
        int iRc;
        double dRoot;     // NAN: any finite value
        const char* acLog; // the comment pushed, or null
    } CASES[] = {
        {"square root of 2", {1, 0, -2}, 50, 1, 0, std::sqrt(2.0), nullptr},
        {"start on a root: one step, d unchanged", {1, 0, -4}, 50, 2, 0, 2, nullptr},
        {"start on a double root", {1, 0, 0}, 50, 0, 0, 0, nullptr},
        {"no iterations", {1, 0, -2}, 0, 1, 2, 1, "Not Converge"},
        {"flat start", {1, 0, -1}, 50, 0, 2, 0, "Zero derivative"},
        {"no real root", {1, 0, 1}, 30, 0.5, 2, NAN, "Not Converge"},
        // 0 -> 1 -> 0 -> ...: the classic cycle of x^3 - 2x + 2.
        {"a cycle", {1, 0, -2, 2}, 7, 0, 2, 1, "Not Converge"},
        {"a constant that is no root", {3}, 10, 0.5, 2, 0.5, "Zero derivative"},
    };
    for (const auto& z : CASES) {
        SCOPED_TRACE(z.acName);
        QrvErrorLogScope zLog;
        const int n = static_cast<int>(z.vCoeff.size()) - 1;
        double dRoot = -99;
        EXPECT_EQ(z.iRc, ax_Newton_Polynomial(1e-12, n, z.nMaxIter, z.vCoeff.data(), z.dStart, &dRoot));
        if (std::isnan(z.dRoot))
            EXPECT_TRUE(std::isfinite(dRoot));
        else
            EXPECT_NEAR(z.dRoot, dRoot, 1e-12);
        // A success must leave the log empty, not merely lack this text.
        if (z.acLog != nullptr)
            EXPECT_TRUE(zLog.Has("ax_Newton_Polynomial", z.acLog));
        else
            EXPECT_EQ(0, zLog.Count());
    }
}

TEST(NewtonPolynomial, BadInput)
{
    QrvErrorLogScope zLog;
    const double c[3] = {1, 0, -2};
    double dRoot = -99;
    // The start value is stored before the first evaluation, so 1.5 comes back although no step
    // was made.
    EXPECT_EQ(1, ax_Newton_Polynomial(1e-12, -1, 10, c, 1.5, &dRoot));
    EXPECT_EQ(1.5, dRoot);
    EXPECT_TRUE(zLog.Has("ax_Newton_Polynomial", "ax_Evaluate"));
    EXPECT_EQ(1, ax_Newton_Polynomial(1e-12, 2, 10, c, 1.5, nullptr));
}

} // namespace
