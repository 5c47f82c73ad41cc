/*
 * Checks the basis evaluation against an independent recursion over several knot vectors, and the
 * solver against a small system with a known solution. The parameterised test sweeps each knot
 * vector from its first to its last valid parameter and through the orders up to that of the
 * curve. The plain tests cover the last knot, the error codes with their texts, and that the
 * solver leaves its inputs alone.
 */
#include "nurbs/ft/ftDbrcox2.h"

#include "nurbs/ft/FitTestSupport.h"

#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace fittest;

// Cox-de Boor by the textbook recursion with the half-open span convention,
// the last span closed at its right end.
double RefBasis(const std::vector<double>& u, int i, int q, double t, int n)
{
    if (q == 1) {
        if (u[i] <= t && t < u[i + 1])
            return 1.0;
        // At t = u[n] of a clamped knot vector the half-open test fails for every span. Switching
        // on function n - 1 there keeps the sum at the right end 1 instead of 0.
        const bool bLastSpan = t == u[n] && i == n - 1;
        return bLastSpan ? 1.0 : 0.0;
    }
    double v = 0;
    if (u[i + q - 1] != u[i])
        v += (t - u[i]) / (u[i + q - 1] - u[i]) * RefBasis(u, i, q - 1, t, n);
    if (u[i + q] != u[i + 1])
        v += (u[i + q] - t) / (u[i + q] - u[i + 1]) * RefBasis(u, i + 1, q - 1, t, n);
    return v;
}

// The name becomes the suffix of the generated test name, so it must be unique and free of spaces.
struct BasisCase {
    const char* name;
    int32_t k;
    std::vector<double> knot;
};

class FtBasisTest : public FitTest, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(FtBasisTest, AgreesWithRecursionAndSumsToOne)
{
    const BasisCase& c = GetParam();
    // A knot vector has n + k entries, so eight knots of order 4 give n = 4.
    const int32_t n = static_cast<int32_t>(c.knot.size()) - c.k;
    const double a = c.knot[c.k - 1], b = c.knot[n];
    for (int s = 0; s <= 40; ++s) {
        const double t = a + (b - a) * s / 40;
        for (int32_t r = 1; r <= c.k; ++r) {
            // The filler -7 shows up if an entry outside the window is left unwritten instead of
            // set to zero.
            std::vector<double> nf(n, -7.0);
            int32_t iFirst = -1;
            ASSERT_EQ(0, ftDbrcox2(c.k, n, c.knot.data(), t, r, nf.data(), &iFirst)) << "t " << t;
            // Only r functions can be non-zero, from the first index on.
            for (int32_t j = 0; j < n; ++j) {
                if (j < iFirst || j >= iFirst + r) {
                    EXPECT_EQ(0.0, nf[j]) << "t " << t << " r " << r << " j " << j;
                }
            }
            if (r == c.k) {
                EXPECT_NEAR(1.0, std::accumulate(nf.begin(), nf.end(), 0.0), 1e-13) << "t " << t;
                for (int32_t j = 0; j < n; ++j)
                    EXPECT_NEAR(RefBasis(c.knot, j, c.k, t, n), nf[j], 1e-13) << "t " << t << " j " << j;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Knots, FtBasisTest,
                         ::testing::Values(BasisCase{"Bezier_cubic", 4, {0, 0, 0, 0, 1, 1, 1, 1}},
                                           BasisCase{"uniform_quadratic", 3, {0, 0, 0, 1, 2, 3, 3, 3}},
                                           BasisCase{"double_knot_cubic", 4, {0, 0, 0, 0, 1, 1, 2, 2, 2, 2}},
                                           BasisCase{"full_interior_knot", 3, {0, 0, 0, 1, 1, 1, 2, 2, 2}},
                                           BasisCase{"linear", 2, {0, 0, 0.5, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FitTest, BasisAtLastKnotIsTheLastFunction)
{
    const std::vector<double> u = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    std::vector<double> nf(5);
    int32_t iFirst = -1;
    ASSERT_EQ(0, ftDbrcox2(4, 5, u.data(), 1.0, 4, nf.data(), &iFirst));
    // Span 4 less order 4 plus 1 gives first index 1, although only function 4 is non-zero at the
    // end.
    EXPECT_EQ(1, iFirst);
    EXPECT_DOUBLE_EQ(1.0, nf[4]);
    // At order 1 the result just marks the span: 0.3 lies in [0, 0.5), which is span 3.
    ASSERT_EQ(0, ftDbrcox2(4, 5, u.data(), 0.3, 1, nf.data(), &iFirst));
    EXPECT_EQ(3, iFirst);
    EXPECT_EQ(1.0, nf[3]);
    EXPECT_EQ(1.0, std::accumulate(nf.begin(), nf.end(), 0.0));
}

TEST_F(FitTest, BasisRefusesBadInput)
{
    const std::vector<double> u = {0, 0, 1, 1};
    std::vector<double> nf(2);
    struct Case {
        const char* name;
        int32_t k, n;
        const double* knot;
        double t;
        int32_t r;
        double* out;
        int code;
        const char* comment;
    };
    // Each case breaks one argument while the others pass the checks that come before it.
    const Case aCase[] = {
        {"order_1", 1, 2, u.data(), 0.5, 1, nf.data(), 1, "order less than 2."},
        {"too_few_points", 2, 1, u.data(), 0.5, 1, nf.data(), 2, "control points not enough."},
        {"no_knots", 2, 2, nullptr, 0.5, 1, nf.data(), 3, "No input knot vector ?"},
        {"t_beyond", 2, 2, u.data(), 1.5, 1, nf.data(), 4, "given t out of range."},
        {"t_nan", 2, 2, u.data(), std::nan(""), 1, nf.data(), 4, "given t out of range."},
        {"order_asked_3", 2, 2, u.data(), 0.5, 3, nf.data(), 5, "strange request order."},
        {"no_output", 2, 2, u.data(), 0.5, 2, nullptr, 6, "No input Nf(t) array ?"},
    };
    for (const Case& c : aCase) {
        erClear();
        EXPECT_EQ(c.code, ftDbrcoxNf(c.k, c.n, c.knot, c.t, c.r, c.out)) << c.name;
        // ftDbrcoxNf adds no entry of its own, so the top one carries the name of the routine it
        // calls.
        EXPECT_EQ("ftDbrcox2", TopError().name) << c.name;
        EXPECT_EQ(c.comment, TopError().comment) << c.name;
    }
}

TEST_F(FitTest, SolverSolvesAndLeavesInputsAlone)
{
    // Symmetric positive definite 3 x 3 with solution (1, -2, 3).
    const std::vector<double> A = {4, 1, 0, 1, 3, 1, 0, 1, 2};
    // Each entry is a row of A times (1, -2, 3); the middle row gives 1 - 6 + 3 = -2.
    const std::vector<double> B = {4 - 2, 1 - 6 + 3, -2 + 6};
    std::vector<double> A0 = A, B0 = B, x(3, 0.0);
    ASSERT_EQ(0, ftSimultNoPivot(3, A.data(), B.data(), x.data()));
    EXPECT_NEAR(1.0, x[0], 1e-14);
    EXPECT_NEAR(-2.0, x[1], 1e-14);
    EXPECT_NEAR(3.0, x[2], 1e-14);
    EXPECT_EQ(A0, A);
    EXPECT_EQ(B0, B);
    // A 1 x 1 system takes only the pivot division, 2 / 4 = 0.5.
    const double a1 = 4.0, b1 = 2.0;
    double x1 = 0;
    ASSERT_EQ(0, ftSimultNoPivot(1, &a1, &b1, &x1));
    EXPECT_EQ(0.5, x1);
}

TEST_F(FitTest, SolverRefusesZeroPivotAndKeepsOutput)
{
    // Singular in the last row only.
    const std::vector<double> A = {1, 1, 1, 2};
    // The first pivot is fine and the second becomes 4 - 2 * 2 = 0, so the refusal comes midway,
    // when x must still hold its old values.
    const std::vector<double> A2 = {1, 2, 2, 4};
    const std::vector<double> B = {1, 1};
    std::vector<double> x = {9, 9};
    EXPECT_EQ(5, ftSimultNoPivot(2, A2.data(), B.data(), x.data()));
    EXPECT_EQ("can not solve equation !.", TopError().comment);
    EXPECT_EQ(9, x[0]);
    // Here the second pivot is 2 - 1 * 1 = 1, so the same right-hand side is solved.
    EXPECT_EQ(0, ftSimultNoPivot(2, A.data(), B.data(), x.data()));
    EXPECT_EQ(1, ftSimultNoPivot(0, A.data(), B.data(), x.data()));
    EXPECT_EQ("size of equation ZERO ?", TopError().comment);
}

} // namespace
