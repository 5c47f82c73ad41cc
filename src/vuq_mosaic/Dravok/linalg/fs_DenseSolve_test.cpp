/*
 * Tests of the dense solvers against LAPACK and against small systems worked out by hand. A table
 * of the three fixed sizes lets one loop drive them all, and matrices are transposed wherever a
 * row-major solver and a column-major one must see the same system. The solvers destroy their
 * inputs, so each call gets fresh copies. Random data come from fixed seeds, which keeps every run
 * the same.
 */
#include "vuq_mosaic/Dravok/linalg/fs_DenseSolve.h"

#include "vuq_mosaic/Dravok/linalg/LapackReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

using FixedSolver = std::function<int(double*, double*, double*)>;

struct FixedCase {
    int n;
    FixedSolver solve;
};

// The lambdas bring the differing array parameter types under one signature, so a further size
// needs only one more row here.
const FixedCase kFixed[] = {
    {6, [](double* a, double* b, double* x) { return fs_Solve6x6(a, b, x); }},
    {10, [](double* a, double* b, double* x) { return fs_Solve10x10(a, b, x); }},
    {15, [](double* a, double* b, double* x) { return fs_Solve15x15(a, b, x); }},
};

// Row-major to column-major.
std::vector<double> Transposed(int n, const std::vector<double>& a)
{
    // For a square matrix the transposition is its own inverse, so the same helper would also turn
    // column-major into row-major.
    std::vector<double> t(a.size());
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            t[size_t(r + c * n)] = a[size_t(r * n + c)];
    return t;
}

} // namespace

TEST(FsDenseSolve, FixedSizesAgreeWithLapackOnBadlyScaledSystems)
{
    for (const FixedCase& fc : kFixed)
        for (unsigned seed = 1; seed <= 5; ++seed) {
            const int n = fc.n;
            // The right-hand side has its own seed, so that it does not repeat the first entries
            // of the matrix.
            std::vector<double> a = lapackref::Random(size_t(n * n), seed), b = lapackref::Random(size_t(n), seed + 99);
            // Rows and columns scaled over many decades, as the normal
            // equations of high-degree height polynomials are.
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    a[size_t(r * n + c)] *= std::pow(10.0, (r % 4) - (c % 5));
            // LAPACK reads columns first while the fixed solvers read rows first, hence the
            // transposed copy. The factors above run from 1e-4 (r % 4 = 0, c % 5 = 4) to 1e3 (r %
            // 4 = 3, c % 5 = 0).
            const std::vector<double> ref = lapackref::Solve(n, Transposed(n, a), 1, b);
            std::vector<double> x(static_cast<size_t>(n));
            std::vector<double> aw = a, bw = b;
            // A failing solver may return before writing x, so the comparison below makes sense
            // only after a 0.
            ASSERT_EQ(0, fc.solve(aw.data(), bw.data(), x.data())) << n;
            for (int i = 0; i < n; ++i)
                EXPECT_NEAR(ref[size_t(i)], x[size_t(i)], 1e-9 * (1.0 + std::fabs(ref[size_t(i)]))) << n << " " << i;
        }
}

TEST(FsDenseSolve, GeneralSolverAgreesWithLapackForSeveralRightHandSides)
{
    // The matrix is random, so it can be read as column-major straight away and both solvers take
    // it without a transposition. Size 1 covers the case with no elimination and no back
    // substitution.
    for (const int n : {1, 7, 40}) {
        const std::vector<double> a = lapackref::Random(size_t(n * n), unsigned(n)),
                                  b = lapackref::Random(size_t(3 * n), unsigned(n) + 7);
        const std::vector<double> ref = lapackref::Solve(n, a, 3, b);
        std::vector<double> aw = a, bw = b;
        ASSERT_EQ(0, fs_SolveLinearSystem(n, aw.data(), 3, bw.data()));
        for (size_t i = 0; i < bw.size(); ++i)
            EXPECT_NEAR(ref[i], bw[i], 1e-10 * (1.0 + std::fabs(ref[i]))) << n;
        // Each right-hand side on its own gives the same.
        for (int l = 0; l < 3; ++l) {
            // Column l of the block occupies the entries l * n up to (l + 1) * n.
            std::vector<double> a1 = a, b1(b.begin() + l * n, b.begin() + (l + 1) * n);
            ASSERT_EQ(0, fs_SolveLinearSystem(n, a1.data(), 1, b1.data()));
            // Exact equality is meant: pivots and factors depend on the matrix alone, so each
            // column goes through the same arithmetic whatever the number of columns.
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(bw[size_t(l * n + i)], b1[size_t(i)]);
        }
    }
}

TEST(FsDenseSolve, NegativePivotAfterTheRowExchange)
{
    // Column 0 pivots on -4 (row 1); solution (1, 2, 3), hand-checked.
    const double rowMajor[9] = {1, 2, 0, -4, 1, 1, 2, 0, 3};
    const double rhs[3] = {5, 1, 11};
    // Check of the right-hand side: 1 + 2 * 2 = 5, -4 + 2 + 3 = 1 and 2 + 3 * 3 = 11. Row scaling
    // divides by 2, 4 and 3, so the candidates in column 0 are 0.5, -1 and 2/3, and the negative
    // one wins only if magnitudes are compared.
    std::vector<double> a = Transposed(3, std::vector<double>(rowMajor, rowMajor + 9)), b(rhs, rhs + 3);
    ASSERT_EQ(0, fs_SolveLinearSystem(3, a.data(), 1, b.data()));
    EXPECT_NEAR(1.0, b[0], 1e-15);
    EXPECT_NEAR(2.0, b[1], 1e-15);
    EXPECT_NEAR(3.0, b[2], 1e-15);
    double x[3];
    EXPECT_EQ(0, fs_Solve3x3(rowMajor, rhs, x));
    EXPECT_NEAR(1.0, x[0], 1e-15);
    EXPECT_NEAR(2.0, x[1], 1e-15);
    EXPECT_NEAR(3.0, x[2], 1e-15);
    // The products are 3 + 4 + 0 - 0 + 24 - 0 = 31, all small integers and therefore exact.
    EXPECT_EQ(31.0, fs_Det3x3(rowMajor));
}

TEST(FsDenseSolve, SingularSystemsAreReportedByBothFamilies)
{
    enum Kind { ZeroRow, TwoEqualRows, RankTwoShort, ZeroColumn };
    // The two families number their failures differently, so each case carries both codes. A zero
    // column is found by the fixed sizes while scaling columns, and by the general solver only
    // when it looks for a pivot there.
    const struct {
        const char* name;
        Kind kind;
        int iGeneral;
        int iFixed;
    } cases[] = {
        {"zero row", ZeroRow, 1, 1},
        // The elimination leaves the zero pivot in the last column: the
        // fixed sizes refuse it instead of handing out non-finite values.
        {"two equal rows", TwoEqualRows, 2, 3},
        {"rank n - 2", RankTwoShort, 2, 3},
        {"zero column", ZeroColumn, 2, 2},
    };
    for (const auto& c : cases)
        for (const FixedCase& fc : kFixed) {
            const int n = fc.n;
            // Singular cases of 0/1 entries, so that the elimination is exact
            // and the zero pivots come out as true zeros.
            std::vector<double> a = lapackref::Random(size_t(n * n), 3), b = lapackref::Random(size_t(n), 4);
            // Clears row r and sets the listed columns to 1. With a largest entry of 1 in the rows
            // and columns, the scaling changes nothing.
            auto ones = [&](int r, std::initializer_list<int> cols) {
                for (int k = 0; k < n; ++k)
                    a[size_t(r * n + k)] = 0.0;
                for (int k : cols)
                    a[size_t(r * n + k)] = 1.0;
            };
            if (c.kind == ZeroRow)
                for (int k = 0; k < n; ++k)
                    a[size_t(2 * n + k)] = 0.0;
            if (c.kind == TwoEqualRows) {
                // Row r has ones in columns r and n - 1, so the last row, with ones in n - 2 and n
                // - 1, repeats the one before it.
                for (int r = 0; r < n - 1; ++r)
                    ones(r, {r, n - 1});
                ones(n - 1, {n - 2, n - 1});
            }
            if (c.kind == RankTwoShort) {
                // The last three rows end up identical, which costs two ranks; the pivot search
                // already fails in column n - 2, inside the elimination loop.
                for (int r = 0; r < n - 2; ++r)
                    ones(r, {r, n - 2, n - 1});
                ones(n - 3, {n - 3, n - 2, n - 1});
                ones(n - 2, {n - 3, n - 2, n - 1});
                ones(n - 1, {n - 3, n - 2, n - 1});
            }
            if (c.kind == ZeroColumn)
                for (int k = 0; k < n; ++k)
                    a[size_t(k * n + 3)] = 0.0;
            std::vector<double> aw = a, bw = b, x(static_cast<size_t>(n));
            EXPECT_EQ(c.iFixed, fc.solve(aw.data(), bw.data(), x.data())) << c.name << " " << n;
            // Both arrays are renewed because the fixed solver has overwritten them.
            aw = Transposed(n, a), bw = b;
            EXPECT_EQ(c.iGeneral, fs_SolveLinearSystem(n, aw.data(), 1, bw.data())) << c.name << " " << n;
        }
    const double flat[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1}, rhs[3] = {1, 1, 1};
    // The second row of flat is twice the first, so the determinant is 0. The start value 7 shows
    // that the solver itself writes the zeros.
    double x[3] = {7, 7, 7};
    EXPECT_EQ(1, fs_Solve3x3(flat, rhs, x));
    EXPECT_EQ(0.0, x[0]);
    double one = 1.0;
    // The size is rejected before either array is read, so one variable can stand in for both.
    EXPECT_EQ(4, fs_SolveLinearSystem(0, &one, 1, &one));
}

TEST(FsDenseSolve, VectorOperations)
{
    const double a[4] = {1, -2, 2, 4}, b[4] = {2, 1, 0, 0.5};
    // 2 - 2 + 0 + 2 = 2, and the squares of a add up to 1 + 4 + 4 + 16 = 25; both are exact in
    // floating point.
    EXPECT_EQ(2.0, fs_DotProduct(4, a, b));
    EXPECT_EQ(5.0, fs_VectorNorm(4, a));
    // The square is about 1e-101, just under the threshold.
    const double tiny[1] = {std::sqrt(1e-101)};
    EXPECT_EQ(0.0, fs_VectorNorm(1, tiny));
    double z[3] = {0, 0, 0};
    EXPECT_EQ(1, fs_NormalizeVector(3, z));
    EXPECT_EQ(0.0, z[1]);
    double v[4] = {1, -2, 2, 4};
    EXPECT_EQ(0, fs_NormalizeVector(4, v));
    EXPECT_DOUBLE_EQ(0.8, v[3]);
}
