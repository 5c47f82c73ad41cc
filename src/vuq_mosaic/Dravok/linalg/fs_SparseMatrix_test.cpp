/*
 * Exercises the sparse matrix code from triplet assembly through factorisation to the full solve.
 * Triplets collects the input and Matrix owns the built result, while reference solutions come
 * from lapackref on a dense copy of the same system. Small matrices pin down exact values and
 * return codes; a grid matrix with 144 unknowns tests convergence.
 */
#include "vuq_mosaic/Dravok/linalg/fs_SparseMatrix.h"

#include "vuq_mosaic/Dravok/linalg/LapackReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Three parallel arrays of equal length, in any order and with repeats allowed, as the builder
// takes them.
struct Triplets {
    std::vector<int32_t> rows, cols;
    std::vector<double> vals;
    void Add(int32_t r, int32_t c, double v)
    {
        rows.push_back(r);
        cols.push_back(c);
        vals.push_back(v);
    }
    int32_t Count() const { return int32_t(rows.size()); }
};

// Frees the arrays in the destructor, so a failed ASSERT that leaves the test early does not leak
// them.
struct Matrix {
    FsSparseMatrix z;
    ~Matrix() { fs_FreeSparseMatrix(&z); }
};

// A symmetric positive definite banded matrix, the shape of a smoothing
// fit's normal equations: 2D five-point Laplacian plus a varying diagonal.
Triplets Laplacian(int side, std::vector<double>* pDense)
{
    const int n = side * side;
    Triplets t;
    pDense->assign(size_t(n * n), 0.0);
    // Each entry goes to the triplets and to the dense copy together, so both describe the same
    // matrix. The dense copy is column by column and adds up repeats as the builder does.
    auto add = [&](int r, int c, double v) {
        t.Add(r, c, v);
        (*pDense)[size_t(r + c * n)] += v;
    };
    // Each cell links only to its right and upper neighbour in the numbering and adds both
    // mirrored entries, so every link appears once and the pattern is symmetric. With side 12,
    // cell 13 is coupled to cells 1, 12, 14 and 25.
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            const int r = i + j * side;
            // At least 4 on the diagonal against at most four entries of -1 keeps the matrix
            // positive definite; the small varying term makes the rows differ.
            add(r, r, 4.0 + 0.01 * (r % 7));
            if (i + 1 < side) {
                add(r, r + 1, -1.0);
                add(r + 1, r, -1.0);
            }
            if (j + 1 < side) {
                add(r, r + side, -1.0);
                add(r + side, r, -1.0);
            }
        }
    return t;
}

} // namespace

TEST(FsSparseMatrix, BuildSortsColumnsSumsRepeatsAndLooksUp)
{
    Triplets t;
    // Row 1 arrives as columns 2, 0, 2, which tests both the sorting and the summing.
    t.Add(1, 2, 5.0);
    t.Add(0, 0, 1.0);
    t.Add(1, 0, 2.0);
    t.Add(1, 2, 0.5); // repeated pair: summed
    t.Add(2, 2, 3.0);
    Matrix m;
    ASSERT_EQ(0, fs_BuildSparseMatrix(1, t.Count(), t.rows.data(), t.cols.data(), t.vals.data(), 3, &m.z));
    EXPECT_EQ(1, m.z.storageKind);
    EXPECT_EQ(2, m.z.rowCounts[1]);
    EXPECT_EQ(0, m.z.colIndices[m.z.rowStarts[1]]);
    EXPECT_EQ(2, m.z.colIndices[m.z.rowStarts[1] + 1]);
    int32_t bFound = 0;
    EXPECT_EQ(5.5, fs_GetSparseElement(&m.z, 1, 2, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(0.0, fs_GetSparseElement(&m.z, 1, 1, &bFound));
    EXPECT_EQ(0, bFound);
    const double x[3] = {1, 2, 3};
    double y[3], work[3];
    fs_MultiplySparseMatrix(3, &m.z, x, work, y);
    EXPECT_EQ(1.0, y[0]);
    // Row 1 gives 2 * 1 + 5.5 * 3 = 18.5, so the repeated pair counts once with its sum.
    EXPECT_EQ(18.5, y[1]);
    EXPECT_EQ(9.0, y[2]);
}

TEST(FsSparseMatrix, BuildRefusesIndicesOutsideTheMatrixBeforeAllocating)
{
    // With n = 0 the row index 0 already lies above n - 1 = -1, so the empty size reports code 1
    // and not 3.
    const struct {
        const char* name;
        int32_t row, col, n;
        int iRc;
    } cases[] = {
        {"row equal to n", 3, 0, 3, 1},  {"negative row", -1, 0, 3, 1}, {"column equal to n", 0, 3, 3, 2},
        {"negative column", 0, -4, 3, 2}, {"empty size", 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        Matrix m;
        const double v = 1.0;
        EXPECT_EQ(c.iRc, fs_BuildSparseMatrix(1, 1, &c.row, &c.col, &v, c.n, &m.z)) << c.name;
        // Still null, as the builder writes its output only on success.
        EXPECT_EQ(nullptr, m.z.rowCounts) << c.name;
    }
    Matrix m;
    // No triplets means no index to refuse, so the size check is reached and the null arrays are
    // never read.
    EXPECT_EQ(3, fs_BuildSparseMatrix(1, 0, nullptr, nullptr, nullptr, 0, &m.z));
}

TEST(FsSparseMatrix, RowWithMoreTripletsThanColumnsIsSummedNotOverrun)
{
    Triplets t;
    // Ten triplets fall in row 0 of a 2 x 2 matrix, five per column. Scratch space for only n
    // entries would be overrun here; it has to follow the longest row.
    for (int k = 0; k < 10; ++k)
        t.Add(0, k % 2, 1.0);
    t.Add(1, 1, 1.0);
    Matrix m;
    ASSERT_EQ(0, fs_BuildSparseMatrix(1, t.Count(), t.rows.data(), t.cols.data(), t.vals.data(), 2, &m.z));
    int32_t bFound = 0;
    EXPECT_EQ(5.0, fs_GetSparseElement(&m.z, 0, 0, &bFound));
    EXPECT_EQ(5.0, fs_GetSparseElement(&m.z, 0, 1, &bFound));
    EXPECT_EQ(1.0, fs_GetSparseElement(&m.z, 1, 1, &bFound));
}

TEST(FsSparseMatrix, ConjugateGradientsAgreeWithLapack)
{
    std::vector<double> dense;
    const Triplets t = Laplacian(12, &dense);
    const int n = 144;
    Matrix m;
    ASSERT_EQ(0, fs_BuildSparseMatrix(1, t.Count(), t.rows.data(), t.cols.data(), t.vals.data(), n, &m.z));
    const std::vector<double> b = lapackref::Random(size_t(n), 5);
    const std::vector<double> ref = lapackref::Solve(n, dense, 1, b);
    std::vector<double> x(size_t(n), 0.0);
    int32_t bConv = 0, nIter = 0;
    double dLast = -1.0, dRatio = -1.0;
    ASSERT_EQ(0, fs_SolvePCG(n, &m.z, b.data(), 2 * n, 1e-10, x.data(), &bConv, &nIter, &dLast, &dRatio));
    EXPECT_EQ(1, bConv);
    EXPECT_LT(dLast, 1e-10);
    // The incomplete factor preconditions: far fewer passes than unknowns.
    EXPECT_LT(nIter, 40);
    EXPECT_GT(nIter, 1);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(ref[size_t(i)], x[size_t(i)], 1e-10);

    // Too few passes: the best iterate comes back with its ratio.
    std::vector<double> x2(size_t(n), 0.0);
    // Two passes cannot reach 1e-14 on this system. A ratio strictly between 0 and 1 shows that
    // the residual did fall below that of the start.
    ASSERT_EQ(0, fs_SolvePCG(n, &m.z, b.data(), 2, 1e-14, x2.data(), &bConv, &nIter, &dLast, &dRatio));
    EXPECT_EQ(0, bConv);
    EXPECT_EQ(2, nIter);
    EXPECT_GT(dRatio, 0.0);
    EXPECT_LT(dRatio, 1.0);
}

TEST(FsSparseMatrix, IdentityConvergesInOnePassAndAnExactStartNeedsNone)
{
    Triplets t;
    for (int i = 0; i < 5; ++i)
        t.Add(i, i, 1.0);
    Matrix m;
    ASSERT_EQ(0, fs_BuildSparseMatrix(1, t.Count(), t.rows.data(), t.cols.data(), t.vals.data(), 5, &m.z));
    const double b[5] = {1, -2, 3, 0.5, 7};
    double x[5] = {0, 0, 0, 0, 0};
    int32_t bConv = 0, nIter = 0;
    double dLast = -1, dRatio = -1;
    // For the identity the factor is exact: z equals r, the step length is exactly 1, and the
    // first pass lands on b without rounding. This allows the exact comparison.
    ASSERT_EQ(0, fs_SolvePCG(5, &m.z, b, 10, 1e-4, x, &bConv, &nIter, &dLast, &dRatio));
    EXPECT_EQ(1, bConv);
    EXPECT_EQ(1, nIter);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(b[i], x[i]);
    // x now holds the solution, so the solver returns before its first pass. The flag and the
    // figures left from the previous call must have been reset to zero.
    ASSERT_EQ(0, fs_SolvePCG(5, &m.z, b, 10, 1e-4, x, &bConv, &nIter, &dLast, &dRatio));
    EXPECT_EQ(0, bConv);
    EXPECT_EQ(0, nIter);
    EXPECT_EQ(0.0, dLast);
    EXPECT_EQ(0.0, dRatio);
}

TEST(FsSparseMatrix, FactorisationFaultsReachTheSolver)
{
    // In the first case row 0 holds only column 1, and in the second row 2 holds only column 1. In
    // the third, row 0 has room for its pivot alone, so the mirror of entry (1, 0) finds no place.
    const struct {
        const char* name;
        std::vector<int32_t> rows, cols;
        std::vector<double> vals;
        int iRc;
    } cases[] = {
        {"no entry (0, 0)", {0, 1, 1}, {1, 0, 1}, {1, 1, 2}, 1},
        {"no diagonal in row 2", {0, 1, 2, 1}, {0, 1, 1, 2}, {2, 2, 1, 1}, 2},
        // Only the lower triangle stored: mirrored entries would spill.
        {"unsymmetric pattern", {0, 1, 1, 2, 2}, {0, 0, 1, 1, 2}, {4, 1, 4, 1, 4}, 4},
    };
    for (const auto& c : cases) {
        Matrix m;
        ASSERT_EQ(0, fs_BuildSparseMatrix(1, int32_t(c.rows.size()), c.rows.data(), c.cols.data(), c.vals.data(), 3,
                                          &m.z));
        const double b[3] = {1, 1, 1};
        double x[3] = {0.5, 0.5, 0.5};
        int32_t bConv = 0, nIter = 0;
        double dLast = 0, dRatio = 0;
        EXPECT_EQ(c.iRc, fs_SolvePCG(3, &m.z, b, 6, 1e-4, x, &bConv, &nIter, &dLast, &dRatio)) << c.name;
        // The start value must survive a failed factorisation, as x is written only once the
        // iteration has run.
        EXPECT_EQ(0.5, x[1]) << c.name;
    }
    // Kind and size checks come first.
    Matrix m;
    const int32_t r = 0;
    const double v = 1;
    // The builder stores the kind as given; it is the solver that refuses anything but compressed
    // rows.
    ASSERT_EQ(0, fs_BuildSparseMatrix(2, 1, &r, &r, &v, 1, &m.z));
    double x = 0, b = 1, d1, d2;
    int32_t i1, i2;
    // The outputs may stay uninitialised, since both refusals return before any of them is
    // touched.
    EXPECT_EQ(1, fs_SolvePCG(1, &m.z, &b, 2, 1e-4, &x, &i1, &i2, &d1, &d2));
    m.z.storageKind = 1;
    EXPECT_EQ(2, fs_SolvePCG(2, &m.z, &b, 2, 1e-4, &x, &i1, &i2, &d1, &d2));
}

TEST(FsSparseMatrix, ZeroDiagonalStoredExplicitlyBecomesATinyPivot)
{
    // [[0, 0], [0, 2]] with the zero stored: the factor carries 1e-15.
    Triplets t;
    t.Add(0, 0, 0.0);
    t.Add(1, 1, 2.0);
    Matrix m;
    ASSERT_EQ(0, fs_BuildSparseMatrix(1, t.Count(), t.rows.data(), t.cols.data(), t.vals.data(), 2, &m.z));
    FsSparseMatrix f;
    int32_t lower[2];
    double inv[2];
    ASSERT_EQ(0, fs_FactorIncompleteLDLT(&m.z, &f, lower, inv));
    int32_t bFound = 0;
    EXPECT_EQ(1e-15, fs_GetSparseElement(&f, 0, 0, &bFound));
    EXPECT_EQ(0.5, inv[1]);
    // This factor has no Matrix around it, so it is freed by hand.
    fs_FreeSparseMatrix(&f);
    // With b[0] = 0 the tiny pivot never meets a nonzero residual. The first direction is (0, 2),
    // the step length is 8 / 8 = 1, and x becomes (0, 2) in one pass.
    const double b[2] = {0, 4};
    double x[2] = {0, 0};
    int32_t bConv = 0, nIter = 0;
    double dLast = 0, dRatio = 0;
    ASSERT_EQ(0, fs_SolvePCG(2, &m.z, b, 4, 1e-10, x, &bConv, &nIter, &dLast, &dRatio));
    EXPECT_EQ(1, bConv);
    EXPECT_NEAR(2.0, x[1], 1e-12);
}

TEST(FsSparseMatrix, PreconditionerInvertsItsOwnFactor)
{
    // A tridiagonal matrix has no fill-in: the incomplete factor is exact and
    // the preconditioner solves A z = r.
    Triplets t;
    std::vector<double> dense(25, 0.0);
    for (int i = 0; i < 5; ++i) {
        t.Add(i, i, 3.0 + i);
        // Index i * 6 is the diagonal of a 5 x 5 array.
        dense[size_t(i * 6)] = 3.0 + i;
        if (i + 1 < 5) {
            t.Add(i, i + 1, -1.5);
            t.Add(i + 1, i, -1.5);
            dense[size_t(i + (i + 1) * 5)] = dense[size_t(i + 1 + i * 5)] = -1.5;
        }
    }
    Matrix m;
    ASSERT_EQ(0, fs_BuildSparseMatrix(1, t.Count(), t.rows.data(), t.cols.data(), t.vals.data(), 5, &m.z));
    FsSparseMatrix f;
    int32_t lower[5];
    double inv[5], y[5], w[5], z[5];
    // The second pivot, for example, is 4 - 1.5 * 1.5 / 3 = 3.25, the same as in a complete
    // factorisation.
    ASSERT_EQ(0, fs_FactorIncompleteLDLT(&m.z, &f, lower, inv));
    const std::vector<double> r = {1, 2, -1, 0.5, 3};
    ASSERT_EQ(0, fs_ApplyPreconditioner(&f, lower, inv, r.data(), y, w, z));
    const std::vector<double> ref = lapackref::Solve(5, dense, 1, r);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(ref[size_t(i)], z[i], 1e-14);
    fs_FreeSparseMatrix(&f);
    // Freeing also resets the kind, so a freed matrix would be refused by the solver.
    EXPECT_EQ(0, f.storageKind);
}

TEST(FsSparseMatrix, HeapSortCarriesCompanions)
{
    // The companions start as the positions of their keys, so each must still lead back to its key
    // afterwards. This holds for either order of the two equal keys 3, which the sort does not
    // fix.
    int32_t keys[7] = {5, -1, 3, 3, 9, 0, -7}, vals[7] = {0, 1, 2, 3, 4, 5, 6};
    fs_HeapSortInts(7, keys, vals);
    const int32_t ek[7] = {-7, -1, 0, 3, 3, 5, 9};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ek[i], keys[i]);
        const int32_t orig[7] = {5, -1, 3, 3, 9, 0, -7};
        EXPECT_EQ(keys[i], orig[vals[i]]);
    }
}
