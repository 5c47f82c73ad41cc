/*
 * Tests of the eigenpair solver, the Hessenberg reduction, the heap sort and the principal axes.
 * Test matrices are mostly built from chosen eigenvalues by a similarity transformation, so the
 * right answers are known beforehand; for symmetric ones LAPACK supplies them. Vectors are checked
 * through the residual of the eigenvalue equation and their length, because their sign is free.
 */
#include "vuq_mosaic/Dravok/linalg/fs_EigenGeneral.h"

#include "vuq_mosaic/Dravok/linalg/LapackReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// |A v - lambda v| for each delivered pair (column-major A), v of unit length.
void ExpectPairs(int n, const std::vector<double>& a, int nFound, const double* l, const double* v, double tol)
{
    // Vector i starts at v + i * n. The length is checked as well, since a zero vector would
    // satisfy the equation for any eigenvalue.
    for (int i = 0; i < nFound; ++i) {
        const double* e = v + i * n;
        double len = 0.0;
        for (int r = 0; r < n; ++r) {
            double ae = 0.0;
            for (int c = 0; c < n; ++c)
                ae += a[size_t(r + c * n)] * e[c];
            EXPECT_NEAR(l[i] * e[r], ae, tol) << "pair " << i << " row " << r;
            len += e[r] * e[r];
        }
        EXPECT_NEAR(1.0, len, 1e-12) << "pair " << i;
    }
}

// S diag(d) S^-1 with a well-conditioned S, column-major.
std::vector<double> Similar(const std::vector<double>& d, unsigned seed)
{
    const int n = int(d.size());
    // Entries within 0.3 of the identity: the result has the eigenvalues d but is in general
    // neither symmetric nor triangular.
    std::vector<double> s = lapackref::Random(size_t(n * n), seed, -0.3, 0.3);
    for (int k = 0; k < n; ++k)
        s[size_t(k + k * n)] += 1.0;
    // S^-1 by solving S X = I.
    std::vector<double> id(size_t(n * n), 0.0);
    for (int k = 0; k < n; ++k)
        id[size_t(k + k * n)] = 1.0;
    // The identity goes in as n right-hand sides, so the solution block is the inverse, column by
    // column.
    std::vector<double> si = lapackref::Solve(n, s, n, id);
    std::vector<double> a(size_t(n * n), 0.0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            for (int k = 0; k < n; ++k)
                a[size_t(r + c * n)] += s[size_t(r + k * n)] * d[size_t(k)] * si[size_t(k + c * n)];
    return a;
}

} // namespace

TEST(FsEigenGeneral, SymmetricMatrixAgreesWithLapack)
{
    // Q diag(d) Q^T with eigenvalue magnitudes at least a factor 2 apart.
    const std::vector<double> d = {1.0, -2.5, 6.0, 15.0};
    std::vector<double> a = Similar(d, 3u);
    // Averaging with the transpose makes the matrix symmetric but shifts its eigenvalues away from
    // d, so the expected values are taken from LAPACK and not from d.
    std::vector<double> sym(16);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            sym[size_t(r + 4 * c)] = 0.5 * (a[size_t(r + 4 * c)] + a[size_t(c + 4 * r)]);
    std::vector<double> ref = lapackref::SymEigenvalues(4, sym);
    // LAPACK orders by value and the solver by magnitude: -2 comes before 1 in the first order and
    // after it in the second.
    std::sort(ref.begin(), ref.end(), [](double x, double y) { return std::fabs(x) < std::fabs(y); });

    // The start value -1 is not a possible count here, so a count that was never written would be
    // noticed.
    int32_t nFound = -1;
    double l[4], v[16];
    ASSERT_EQ(0, fs_CalcEigenPairs(4, sym.data(), 4, &nFound, l, v));
    ASSERT_EQ(4, nFound);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(ref[size_t(i)], l[i], 1e-8 * std::fabs(ref[size_t(i)]));
    ExpectPairs(4, sym, nFound, l, v, 1e-7);
}

TEST(FsEigenGeneral, NonSymmetricMatricesAndWantedCounts)
{
    struct Case {
        const char* name;
        std::vector<double> d;
        int wanted, found;
    };
    // The wanted count is tried below, at and above the matrix size; asking for 7 pairs of a 4 x 4
    // matrix must give 4.
    const Case aCase[] = {
        {"4 x 4, smallest only", {0.2, -1.0, 3.0, 9.0}, 1, 1},
        {"4 x 4, more wanted than there are", {0.2, -1.0, 3.0, 9.0}, 7, 4},
        {"3 x 3, all", {-4.0, 0.5, 2.0}, 3, 3},
        {"2 x 2", {5.0, -0.25}, 2, 2},
        {"nothing wanted", {1.0, 3.0}, 0, 0},
    };
    for (const Case& k : aCase) {
        const int n = int(k.d.size());
        std::vector<double> a = Similar(k.d, 11u + unsigned(n));
        std::vector<double> sorted = k.d;
        // By magnitude (-4, 0.5, 2) becomes (0.5, 2, -4), the order in which the solver delivers.
        std::sort(sorted.begin(), sorted.end(), [](double x, double y) { return std::fabs(x) < std::fabs(y); });
        int32_t nFound = -1;
        // Room for eight pairs of size 8, more than the largest case fills.
        double l[8], v[64];
        ASSERT_EQ(0, fs_CalcEigenPairs(n, a.data(), k.wanted, &nFound, l, v)) << k.name;
        ASSERT_EQ(k.found, nFound) << k.name;
        for (int i = 0; i < nFound; ++i)
            EXPECT_NEAR(sorted[size_t(i)], l[i], 1e-6 * std::fabs(sorted[size_t(i)])) << k.name;
        ExpectPairs(n, a, nFound, l, v, 1e-6);
    }
    int32_t nFound = -1;
    double l[1], v[1];
    // With n = 0 the call returns before reading the matrix, so l serves merely as a pointer that
    // is not null.
    EXPECT_EQ(1, fs_CalcEigenPairs(0, l, 1, &nFound, l, v));
    EXPECT_EQ(0, nFound);
}

// Triangular matrices: the estimates are exact eigenvalues, so each first
// shifted matrix is singular; the shift is moved and the vectors still come
// out as eigenvectors. The sign fix of the sweep leaves a diagonal as it is.
TEST(FsEigenGeneral, ExactEigenvalueShiftsStillGiveEigenvectors)
{
    const std::vector<double> diag = {3, 0, 0, 0, 0, -1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0.5};
    int32_t nFound = 0;
    double l[4], v[16];
    ASSERT_EQ(0, fs_CalcEigenPairs(4, diag.data(), 4, &nFound, l, v));
    // A sweep leaves a diagonal matrix exactly as it is, so the estimates are compared without a
    // tolerance. Shifting by 0.5 empties the last row, the solver refuses, and the shift moves by
    // 1e-12 times the largest entry, here 3e-12.
    const double want[4] = {0.5, -1, 2, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(want[i], l[i]);
    ExpectPairs(4, diag, nFound, l, v, 1e-12);

    // Upper triangular, column-major: rows (2 1 0.5), (0 -5 1), (0 0 9).
    const std::vector<double> tri = {2, 0, 0, 1, -5, 0, 0.5, 1, 9};
    // The sweeps only flip signs above the diagonal of a triangular matrix, so the estimates are
    // its diagonal. Shifting by 2 empties the first column, so the solver fails for want of a
    // pivot and not because of a zero row.
    ASSERT_EQ(0, fs_CalcEigenPairs(3, tri.data(), 3, &nFound, l, v));
    ASSERT_EQ(3, nFound);
    EXPECT_NEAR(2.0, l[0], 1e-10);
    EXPECT_NEAR(-5.0, l[1], 1e-10);
    EXPECT_NEAR(9.0, l[2], 1e-10);
    ExpectPairs(3, tri, nFound, l, v, 1e-9);
}

TEST(FsEigenGeneral, HessenbergReductionIsASimilarityWithZerosBelow)
{
    const int n = 5;
    std::vector<double> a = lapackref::Random(size_t(n * n), 21u, -2.0, 2.0);
    std::vector<double> h = a;
    ASSERT_EQ(0, fs_ReduceToHessenberg(n, h.data()));
    // Exact zeros are expected because the reduction stores them instead of computing them.
    for (int c = 0; c < n; ++c)
        for (int r = c + 2; r < n; ++r)
            EXPECT_EQ(0.0, h[size_t(r + c * n)]);
    // Trace and Frobenius norm survive an orthogonal similarity.
    double ta = 0, th = 0, fa = 0, fh = 0;
    for (int k = 0; k < n; ++k) {
        ta += a[size_t(k + k * n)];
        th += h[size_t(k + k * n)];
    }
    for (int k = 0; k < n * n; ++k) {
        fa += a[size_t(k)] * a[size_t(k)];
        fh += h[size_t(k)] * h[size_t(k)];
    }
    EXPECT_NEAR(ta, th, 1e-12);
    EXPECT_NEAR(fa, fh, 1e-11);
    // A symmetric input becomes tridiagonal with LAPACK's eigenvalues.
    std::vector<double> s(size_t(n * n));
    // Adding the transpose gives a symmetric matrix without any rounding difference between
    // mirrored entries.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            s[size_t(r + c * n)] = a[size_t(r + c * n)] + a[size_t(c + r * n)];
    std::vector<double> t = s;
    fs_ReduceToHessenberg(n, t.data());
    // Above the diagonal the zeros come out of the arithmetic and are not stored, hence a
    // tolerance here.
    for (int c = 0; c < n; ++c)
        for (int r = 0; r + 1 < c; ++r)
            EXPECT_NEAR(0.0, t[size_t(r + c * n)], 1e-12);
    std::vector<double> ls = lapackref::SymEigenvalues(n, s), lt = lapackref::SymEigenvalues(n, t);
    for (int k = 0; k < n; ++k)
        EXPECT_NEAR(ls[size_t(k)], lt[size_t(k)], 1e-12);

    // Already Hessenberg, and 2 x 2: unchanged.
    std::vector<double> again = h;
    fs_ReduceToHessenberg(n, again.data());
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            EXPECT_NEAR(h[size_t(r + c * n)], again[size_t(r + c * n)], 1e-14);
    double two[4] = {1, 2, 3, 4};
    fs_ReduceToHessenberg(2, two);
    EXPECT_EQ(3.0, two[2]);
}

TEST(FsEigenGeneral, HeapSortCarriesCompanionsAndPrincipalAxesOfALine)
{
    double keys[7] = {4.0, -1.0, 7.5, 0.0, 4.0, -3.0, 2.0};
    int32_t idx[7] = {0, 1, 2, 3, 4, 5, 6};
    const double orig[7] = {4.0, -1.0, 7.5, 0.0, 4.0, -3.0, 2.0};
    // The key 4 occurs twice and the sort may deliver its two companions in either order, so each
    // key is checked against the original at its companion index and no fixed permutation is
    // assumed.
    fs_HeapSortDoubles(7, keys, idx);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(orig[idx[i]], keys[i]);
        if (i > 0) {
            EXPECT_LE(keys[i - 1], keys[i]);
        }
    }

    // Points on the line through (1, 2) along (3, 4) / 5.
    double pts[10];
    // The points lie at distances -2 to 2 from (1, 2), running from (-0.2, 0.4) to (2.2, 3.6), so
    // their mean is (1, 2) itself.
    for (int i = 0; i < 5; ++i) {
        pts[2 * i] = 1.0 + 0.6 * (i - 2);
        pts[2 * i + 1] = 2.0 + 0.8 * (i - 2);
    }
    double g[2], ax[4];
    fs_CalcPrincipalAxes2D(5, pts, g, ax);
    EXPECT_NEAR(1.0, g[0], 1e-15);
    EXPECT_NEAR(2.0, g[1], 1e-15);
    // The first axis may point either way along the line, so only the magnitude of its projection
    // is tested. The second must be perpendicular, and the positive determinant shows that the
    // pair is counter-clockwise.
    EXPECT_NEAR(1.0, std::fabs(0.6 * ax[0] + 0.8 * ax[1]), 1e-12);
    EXPECT_NEAR(0.0, 0.6 * ax[2] + 0.8 * ax[3], 1e-12);
    EXPECT_GT(ax[0] * ax[3] - ax[1] * ax[2], 0.0);
}
