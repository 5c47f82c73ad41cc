/*
 * Checks the 2 x 2 and 3 x 3 symmetric eigenproblem routines against hand-worked matrices, the
 * defining equation A e = lambda e and reference eigenvalues from lapackref. The solvers return
 * their pairs in no promised order, so a sorted copy of the values is what meets the reference.
 * The sorters then work in place on the solver's own arrays, and only after them are order and
 * handedness tested.
 */
#include "vuq_mosaic/Dravok/linalg/fs_EigenSym.h"

#include "vuq_mosaic/Dravok/linalg/LapackReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// |A e_i - lambda_i e_i| for every row, and the rows orthonormal.
void ExpectEigenpairs(int n, const double* a, const double* values, const double* vectors, double tol)
{
    for (int i = 0; i < n; ++i) {
        const double* e = vectors + i * n;
        for (int r = 0; r < n; ++r) {
            double ae = 0.0;
            for (int c = 0; c < n; ++c)
                ae += a[r * n + c] * e[c];
            EXPECT_NEAR(values[i] * e[r], ae, tol) << "pair " << i << " row " << r;
        }
        // Comparing all row pairs, i == j included, tests unit length and orthogonality at once.
        // The bound is fixed rather than tol, because rotations keep the rows orthonormal whatever
        // the scale of the matrix.
        for (int j = 0; j < n; ++j) {
            double d = 0.0;
            for (int k = 0; k < n; ++k)
                d += e[k] * vectors[j * n + k];
            EXPECT_NEAR(i == j ? 1.0 : 0.0, d, 1e-13);
        }
    }
}

// Expansion along the first row. For orthonormal rows the result is +1 or -1 up to rounding, and
// the sign tells a right-handed frame from a left-handed one.
double Det3(const double* v)
{
    return v[0] * (v[4] * v[8] - v[5] * v[7]) - v[1] * (v[3] * v[8] - v[5] * v[6]) + v[2] * (v[3] * v[7] - v[4] * v[6]);
}

} // namespace

TEST(FsEigenSym, TwoByTwoHandWorked)
{
    // Equal diagonal entries: a quarter-turn rotation onto the diagonals.
    const double a[4] = {1, 2, 2, 1};
    double l[2], e[4];
    // With c = s = sqrt(0.5) the rotated diagonal is 0.5 + 2 + 0.5 = 3 and 0.5 - 2 + 0.5 = -1.
    EXPECT_EQ(0, fs_EigenSym2(a, l, e));
    EXPECT_DOUBLE_EQ(3.0, l[0]);
    EXPECT_DOUBLE_EQ(-1.0, l[1]);
    const double h = std::sqrt(0.5);
    EXPECT_NEAR(h, e[0], 1e-15);
    EXPECT_NEAR(h, e[1], 1e-15);
    // An eigenvector's sign is arbitrary, so the second row is held only to its magnitude and to
    // opposite signs of its components.
    EXPECT_NEAR(std::fabs(e[2]), h, 1e-15);
    EXPECT_NEAR(-e[2], e[3], 1e-15);

    // A diagonal matrix stays as it is.
    const double d[4] = {2, 0, 0, 5};
    // The zero off-diagonal makes the rotation return before it changes anything, which is why
    // exact comparison is fair here.
    EXPECT_EQ(0, fs_EigenSym2(d, l, e));
    EXPECT_EQ(2.0, l[0]);
    EXPECT_EQ(5.0, l[1]);
    EXPECT_EQ(1.0, e[0]);
    EXPECT_EQ(1.0, e[3]);
    // The swap leaves rows (0, 1) and (1, 0) with determinant -1, so the sorter also negates the
    // second row to (-1, 0).
    EXPECT_EQ(0, fs_SortEigenSym2(l, e));
    EXPECT_EQ(5.0, l[0]);
    EXPECT_GT(e[0] * e[3] - e[1] * e[2], 0.0); // counter-clockwise after the swap

    const double g[4] = {4, -1.5, -1.5, -2};
    EXPECT_EQ(0, fs_EigenSym2(g, l, e));
    ExpectEigenpairs(2, g, l, e, 1e-14);
}

TEST(FsEigenSym, ThreeByThreeAgreesWithLapack)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::vector<double> r = lapackref::Random(9, seed, -10.0, 10.0);
        double a[9];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                a[i * 3 + j] = i <= j ? r[size_t(i * 3 + j)] : r[size_t(j * 3 + i)];
        double l[3], e[9];
        ASSERT_EQ(0, fs_EigenSym3(a, l, e));
        ExpectEigenpairs(3, a, l, e, 1e-11);
        std::vector<double> mine(l, l + 3), ref = lapackref::SymEigenvalues(3, std::vector<double>(a, a + 9));
        std::sort(mine.begin(), mine.end());
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(ref[size_t(i)], mine[size_t(i)], 1e-12) << "seed " << seed;

        // Sorting must move the rows along with their values, hence the second check of the pairs
        // below.
        ASSERT_EQ(0, fs_SortEigenSym3(l, e));
        EXPECT_GE(std::fabs(l[0]), std::fabs(l[1]));
        EXPECT_GE(std::fabs(l[1]), std::fabs(l[2]));
        EXPECT_NEAR(1.0, Det3(e), 1e-12) << "right-handed";
        ExpectEigenpairs(3, a, l, e, 1e-11);
    }
}

TEST(FsEigenSym, SortPutsANegativeDominantValueFirstAndMakesTheFrameRightHanded)
{
    const double a[9] = {1, 0, 0, 0, -7, 0, 0, 0, 3};
    double l[3], e[9];
    fs_EigenSym3(a, l, e);
    EXPECT_EQ(1.0, l[0]);
    EXPECT_EQ(1.0, e[0]); // diagonal: unit rows, untouched
    // Sorting swaps rows 0 and 1, then 1 and 2, giving the axes in the order y, z, x. That cyclic
    // order is already right-handed, so no row is negated.
    fs_SortEigenSym3(l, e);
    EXPECT_EQ(-7.0, l[0]);
    EXPECT_EQ(3.0, l[1]);
    EXPECT_EQ(1.0, l[2]);
    EXPECT_EQ(1.0, e[1]);
    EXPECT_EQ(1.0, Det3(e));
}

TEST(FsEigenSym, RepeatedEigenvalueConverges)
{
    // Q diag(2, 2, 5) Q^T with Q a rotation about (1, 1, 1).
    const double s = 1.0 / 3.0;
    const double a[9] = {3, 1, 1, 1, 3, 1, 1, 1, 3}; // eigenvalues 5, 2, 2
    double l[3], e[9];
    ASSERT_EQ(0, fs_EigenSym3(a, l, e));
    fs_SortEigenSym3(l, e);
    EXPECT_NEAR(5.0, l[0], 1e-13);
    EXPECT_NEAR(2.0, l[1], 1e-13);
    EXPECT_NEAR(2.0, l[2], 1e-13);
    // The squared component of (1, 1, 1) / sqrt(3) is 1/3 for either sign of the row. The two rows
    // for eigenvalue 2 may be any orthonormal pair in the plane across it, so they are tested only
    // through the pair equation.
    EXPECT_NEAR(s, e[0] * e[0], 1e-13);
    ExpectEigenpairs(3, a, l, e, 1e-12);
    EXPECT_NEAR(1.0, Det3(e), 1e-12);
}

TEST(FsEigenSym, HardThreeByThreeCasesAgreeWithLapack)
{
    // Each case has its own tolerance because rounding grows with the entries: values in the
    // millions cannot be held to the bound that suits entries near 1. The rank-one matrix has
    // eigenvalues 14, 0, 0.
    const struct {
        const char* name;
        double a[9];
        double tol;
    } cases[] = {
        // Diagonal entries closer than the quarter-turn limit, off-diagonal
        // smaller still: the rotation must not drop what it leaves behind.
        {"nearly equal diagonal", {1, 1e-12, 0, 1e-12, 1 + 5e-11, 0, 0, 0, 7}, 1e-15},
        {"scatter of coordinates in the thousands", {4e6, 1.5e6, -2e5, 1.5e6, 9e5, 3e4, -2e5, 3e4, 2.5e2}, 1e-9},
        {"rank one", {1, 2, 3, 2, 4, 6, 3, 6, 9}, 1e-13},
    };
    for (const auto& c : cases) {
        double l[3], e[9];
        ASSERT_EQ(0, fs_EigenSym3(c.a, l, e));
        std::vector<double> mine(l, l + 3);
        const std::vector<double> ref = lapackref::SymEigenvalues(3, std::vector<double>(c.a, c.a + 9));
        std::sort(mine.begin(), mine.end());
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(ref[size_t(i)], mine[size_t(i)], c.tol) << c.name;
        fs_SortEigenSym3(l, e);
        EXPECT_NEAR(1.0, Det3(e), 1e-12) << c.name;
    }
}
