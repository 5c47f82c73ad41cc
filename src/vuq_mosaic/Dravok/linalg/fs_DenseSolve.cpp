/*
 * Direct solvers for small dense linear systems, with a few vector helpers beside them. Two
 * Gaussian eliminations share the approach: a template for the row-major sizes 6, 10 and 15, and a
 * run-time sized one for column-major matrices with a block of right-hand sides. Both scale the
 * rows before choosing pivots and both overwrite their inputs, so a caller who needs the matrix
 * again must pass a copy. The 3 x 3 solver works by determinants instead and leaves its inputs
 * alone. The norm and the normalization are built on the dot product.
 */
#include "vuq_mosaic/Dravok/linalg/fs_DenseSolve.h"

#include <cmath>
#include <utility>

namespace {

constexpr double st_Zero = 1e-100;

// The fixed sizes share one elimination; the size is a constant so that the
// compiler unrolls the loops.
template <int N>
int st_SolveFixed(double* a, double* b, double* x)
{
    auto at = [a](int r, int c) -> double& { return a[r * N + c]; };
    // Dividing a row and its right-hand side by the row's largest magnitude leaves the solution
    // unchanged and makes the pivot candidates of different rows comparable.
    for (int r = 0; r < N; ++r) {
        double g = 0.0;
        for (int c = 0; c < N; ++c)
            g = std::fmax(g, std::fabs(at(r, c)));
        if (g < st_Zero)
            return 1;
        for (int c = 0; c < N; ++c)
            at(r, c) /= g;
        b[r] /= g;
    }
    // Scaling a column does change the unknowns: the elimination solves for y[c] = h[c] * x[c], so
    // the factors are kept for the division at the end.
    double h[N];
    for (int c = 0; c < N; ++c) {
        h[c] = 0.0;
        for (int r = 0; r < N; ++r)
            h[c] = std::fmax(h[c], std::fabs(at(r, c)));
        if (h[c] < st_Zero)
            return 2;
        for (int r = 0; r < N; ++r)
            at(r, c) /= h[c];
    }
    for (int i = 0; i < N - 1; ++i) {
        int iPivot = i;
        for (int r = i + 1; r < N; ++r)
            if (std::fabs(at(r, i)) > std::fabs(at(iPivot, i)))
                iPivot = r;
        if (std::fabs(at(iPivot, i)) < st_Zero)
            return 3;
        if (iPivot != i) {
            for (int c = i; c < N; ++c)
                std::swap(at(i, c), at(iPivot, c));
            std::swap(b[i], b[iPivot]);
        }
        const double p = at(i, i);
        // Only the entries right of the pivot are divided; column i is not read again once its
        // step is done, so its old values may stay there.
        for (int c = i + 1; c < N; ++c)
            at(i, c) /= p;
        b[i] /= p;
        for (int r = i + 1; r < N; ++r) {
            const double f = at(r, i);
            for (int c = i + 1; c < N; ++c)
                at(r, c) -= f * at(i, c);
            b[r] -= f * b[i];
        }
    }
    // A zero last pivot means a singular system, not a solution.
    if (std::fabs(at(N - 1, N - 1)) < st_Zero)
        return 3;
    // The loop above stops before the last row, so this is the one row whose pivot has not yet
    // been divided out.
    x[N - 1] = b[N - 1] / at(N - 1, N - 1);
    // Back substitution by columns: once x[j] is known its share leaves all rows above, and row j
    // - 1, whose diagonal counts as 1, then holds its unknown directly.
    for (int j = N - 1; j >= 1; --j) {
        for (int k = 0; k < j; ++k)
            b[k] -= at(k, j) * x[j];
        x[j - 1] = b[j - 1];
    }
    for (int j = 0; j < N; ++j)
        x[j] /= h[j];
    return 0;
}

} // namespace

int fs_SolveLinearSystem(int32_t n, double* adMatrix, int32_t nRhs, double* adRhs)
{
    if (n < 1 || nRhs < 0)
        return 4;
    // Indices are formed in 64 bits, since r + c * n can exceed 32 bits for a large n.
    const int64_t nn = n;
    auto a = [adMatrix, nn](int64_t r, int64_t c) -> double& { return adMatrix[r + c * nn]; };
    auto b = [adRhs, nn](int64_t r, int64_t c) -> double& { return adRhs[r + c * nn]; };
    for (int64_t r = 0; r < nn; ++r) {
        double g = 0.0;
        for (int64_t c = 0; c < nn; ++c)
            g = std::fmax(g, std::fabs(a(r, c)));
        if (g < st_Zero)
            return 1;
        for (int64_t c = 0; c < nn; ++c)
            a(r, c) /= g;
        for (int64_t l = 0; l < nRhs; ++l)
            b(r, l) /= g;
    }
    // Without column scaling the unknowns keep their meaning, so nothing has to be undone at the
    // end. A failure here returns with the matrix and the right-hand sides already partly changed.
    for (int64_t i = 0; i < nn; ++i) {
        int64_t iPivot = i;
        for (int64_t r = i + 1; r < nn; ++r)
            if (std::fabs(a(r, i)) > std::fabs(a(iPivot, i)))
                iPivot = r;
        if (std::fabs(a(iPivot, i)) < st_Zero)
            return 2;
        if (iPivot != i) {
            for (int64_t c = i; c < nn; ++c)
                std::swap(a(i, c), a(iPivot, c));
            for (int64_t l = 0; l < nRhs; ++l)
                std::swap(b(i, l), b(iPivot, l));
        }
        const double p = a(i, i);
        if (std::fabs(p) < st_Zero)
            return 3;
        for (int64_t c = i; c < nn; ++c)
            a(i, c) /= p;
        for (int64_t l = 0; l < nRhs; ++l)
            b(i, l) /= p;
        for (int64_t k = i + 1; k < nn; ++k) {
            const double f = a(k, i);
            if (f == 0.0)
                continue;
            for (int64_t c = i + 1; c < nn; ++c)
                a(k, c) -= f * a(i, c);
            for (int64_t l = 0; l < nRhs; ++l)
                b(k, l) -= f * b(i, l);
        }
    }
    // Every diagonal entry is 1 by now, so b(c, l) is final as soon as the columns to its right
    // have been subtracted.
    for (int64_t l = 0; l < nRhs; ++l)
        for (int64_t c = nn - 1; c >= 1; --c) {
            const double x = b(c, l);
            for (int64_t k = 0; k < c; ++k)
                b(k, l) -= a(k, c) * x;
        }
    return 0;
}

double fs_Det3x3(const double m[9])
{
    return m[0] * m[4] * m[8] + m[1] * m[5] * m[6] + m[2] * m[3] * m[7] - m[0] * m[5] * m[7] - m[1] * m[3] * m[8] -
           m[2] * m[4] * m[6];
}

// Unknown j is the determinant with column j replaced by the right-hand side, over the full one.
// No scaling takes place, so the threshold applies to the raw determinant: a diagonal of three
// 1e-34 gives 1e-102 and counts as singular.
int fs_Solve3x3(const double adMatrix[9], const double adRhs[3], double adSol[3])
{
    const double d = fs_Det3x3(adMatrix);
    if (std::fabs(d) < st_Zero) {
        adSol[0] = adSol[1] = adSol[2] = 0.0;
        return 1;
    }
    // The results are collected locally and stored last, so adSol may be the same array as adRhs.
    double x[3];
    for (int j = 0; j < 3; ++j) {
        double m[9];
        for (int k = 0; k < 9; ++k)
            m[k] = adMatrix[k];
        for (int r = 0; r < 3; ++r)
            m[r * 3 + j] = adRhs[r];
        x[j] = fs_Det3x3(m) / d;
    }
    adSol[0] = x[0];
    adSol[1] = x[1];
    adSol[2] = x[2];
    return 0;
}

int fs_Solve6x6(double adMatrix[36], double adRhs[6], double adSol[6])
{
    return st_SolveFixed<6>(adMatrix, adRhs, adSol);
}

int fs_Solve10x10(double adMatrix[100], double adRhs[10], double adSol[10])
{
    return st_SolveFixed<10>(adMatrix, adRhs, adSol);
}

int fs_Solve15x15(double adMatrix[225], double adRhs[15], double adSol[15])
{
    return st_SolveFixed<15>(adMatrix, adRhs, adSol);
}

double fs_DotProduct(int32_t n, const double* a, const double* b)
{
    double s = 0.0;
    for (int32_t i = 0; i < n; ++i)
        s += a[i] * b[i];
    return s;
}

double fs_VectorNorm(int32_t n, const double* a)
{
    // The threshold applies to the squared length, so a vector shorter than 1e-50 has norm 0.
    const double s = fs_DotProduct(n, a, a);
    return s <= st_Zero ? 0.0 : std::sqrt(s);
}

int fs_NormalizeVector(int32_t n, double* a)
{
    const double s = fs_DotProduct(n, a, a);
    if (s < st_Zero) {
        for (int32_t i = 0; i < n; ++i)
            a[i] = 0.0;
        return 1;
    }
    const double d = std::sqrt(s);
    for (int32_t i = 0; i < n; ++i)
        a[i] /= d;
    return 0;
}
