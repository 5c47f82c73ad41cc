/*
 * Eigenpairs of small real matrices, and the main directions of a set of 2D points. The matrix is
 * first reduced to Hessenberg form, then repeated QR sweeps drive it towards a triangle whose
 * diagonal gives the eigenvalue estimates. A heap sort orders these by magnitude while remembering
 * their positions. Each vector then comes from inverse iteration with the dense solver on the
 * original matrix, so the transformations of the first two stages need not be kept. The 2D routine
 * goes another way, through the symmetric 2 x 2 solver.
 */
#include "vuq_mosaic/Dravok/linalg/fs_EigenGeneral.h"

#include "vuq_mosaic/Dravok/linalg/fs_DenseSolve.h"
#include "vuq_mosaic/Dravok/linalg/fs_EigenSym.h"
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cmath>
#include <utility>

namespace {

// Restores a max-heap below entry i, where the children of i are 2i + 1 and 2i + 2 and nEnd is the
// first index outside the heap. The larger child moves up until neither child exceeds the parent;
// companions follow each swap.
void st_SiftDown(double* k, int32_t* c, int32_t i, int32_t nEnd)
{
    for (;;) {
        int32_t j = 2 * i + 1;
        if (j >= nEnd)
            return;
        if (j + 1 < nEnd && k[j + 1] > k[j])
            ++j;
        if (!(k[j] > k[i]))
            return;
        std::swap(k[i], k[j]);
        std::swap(c[i], c[j]);
        i = j;
    }
}

// Rows i-1 and i of the n x n column-major m, columns c0..n-1, rotated.
void st_RotateRows(int32_t n, double* m, int32_t i, int32_t c0, double c, double s)
{
    // Columns left of c0 are left untouched, so the caller must know that they are zero in both
    // rows or have set them itself.
    for (int32_t col = c0; col < n; ++col) {
        double& a = m[(i - 1) + col * n];
        double& b = m[i + col * n];
        const double ta = a, tb = b;
        a = c * ta + s * tb;
        b = -s * ta + c * tb;
    }
}

// One unshifted QR sweep of the Hessenberg h: h = R Q with h = Q R.
void st_QrSweep(int32_t n, double* h, double* r, double* g, double* t)
{
    // Rotations are applied to r and to g, which starts as the identity, so that g h = r and Q is
    // the transpose of g. One rotation per column is enough only because a Hessenberg matrix has a
    // single entry below each diagonal element.
    const int64_t nn = int64_t(n) * n;
    for (int64_t k = 0; k < nn; ++k) {
        r[k] = h[k];
        g[k] = 0.0;
    }
    for (int32_t k = 0; k < n; ++k)
        g[k + k * n] = 1.0;
    for (int32_t i = 1; i < n; ++i) {
        // The rotation turns the pair (a, b) into (rho, 0). With a = 3 and b = 4, rho is 5, c is
        // 0.6 and s is 0.8: the upper entry becomes 1.8 + 3.2 = 5, the lower -2.4 + 2.4 = 0.
        const double a = r[(i - 1) + (i - 1) * n], b = r[i + (i - 1) * n];
        const double rho = std::sqrt(a * a + b * b);
        if (rho < SRFIT_ZERO)
            continue;
        const double c = a / rho, s = b / rho;
        // These two entries are stored exactly rather than computed, which is why the rotation of
        // r starts one column further right, at i. The matrix g may be full and is rotated from
        // column 0.
        r[(i - 1) + (i - 1) * n] = rho;
        r[i + (i - 1) * n] = 0.0;
        st_RotateRows(n, r, i, i, c, s);
        st_RotateRows(n, g, i, 0, c, s);
    }
    // A positive last diagonal; Q R stays the same.
    double& rl = r[(n - 1) + (n - 1) * n];
    if (rl < 0.0) {
        rl = -rl;
        for (int32_t col = 0; col < n; ++col)
            g[(n - 1) + col * n] = -g[(n - 1) + col * n];
    }
    // h = R G^T.
    for (int32_t row = 0; row < n; ++row)
        for (int32_t col = 0; col < n; ++col) {
            double sum = 0.0;
            for (int32_t k = 0; k < n; ++k)
                sum += r[row + k * n] * g[col + k * n];
            t[row + col * n] = sum;
        }
    for (int64_t k = 0; k < nn; ++k)
        h[k] = t[k];
}

} // namespace

int fs_ReduceToHessenberg(int32_t n, double* m)
{
    if (n <= 2 || m == nullptr)
        return 0;
    // Sizes up to 64 use the stack for the reflection vector; only larger ones need a work array.
    double v[64];
    SrfitWork<double> zBig(n > 64 ? n : 0);
    double* adV = n > 64 ? zBig.Get() : v;
    for (int32_t j = 0; j + 2 < n; ++j) {
        double tail2 = 0.0;
        for (int32_t r = j + 2; r < n; ++r)
            tail2 += m[r + j * n] * m[r + j * n];
        // A column already zero below its sub-diagonal is kept as it is; the
        // reflection would only flip the sign of that entry and its row.
        if (tail2 < SRFIT_ZERO * SRFIT_ZERO)
            continue;
        const double x1 = m[(j + 1) + j * n];
        const double sigma = std::sqrt(tail2 + x1 * x1);
        // Taking h with the sign opposite to x1 makes h - x1 a sum of magnitudes, so nothing
        // cancels. For x1 = 3 and a single 4 below it, sigma is 5, h is -5 and o is sqrt(80), the
        // length of (8, 4); the reflection maps (3, 4) to (-5, 0).
        const double h = x1 > 0.0 ? -sigma : sigma;
        const double o = std::sqrt(2.0 * h * (h - x1));
        if (std::fabs(o) < 1e-30)
            continue;
        // The zeros up to row j restrict the reflection to the later rows and columns, so the
        // columns already finished keep their zeros.
        for (int32_t r = 0; r < n; ++r)
            adV[r] = r <= j ? 0.0 : m[r + j * n] / o;
        adV[j + 1] = (x1 - h) / o;
        // M := P M, then M := M P, with P = I - 2 v v^T.
        for (int32_t c = 0; c < n; ++c) {
            double d = 0.0;
            for (int32_t r = j + 1; r < n; ++r)
                d += adV[r] * m[r + c * n];
            for (int32_t r = j + 1; r < n; ++r)
                m[r + c * n] -= 2.0 * d * adV[r];
        }
        for (int32_t r = 0; r < n; ++r) {
            double d = 0.0;
            for (int32_t c = j + 1; c < n; ++c)
                d += m[r + c * n] * adV[c];
            for (int32_t c = j + 1; c < n; ++c)
                m[r + c * n] -= 2.0 * d * adV[c];
        }
        // The reflection yields these values only up to rounding; storing them makes the zeros
        // exact, and the sweeps rely on that form.
        m[(j + 1) + j * n] = h;
        for (int32_t r = j + 2; r < n; ++r)
            m[r + j * n] = 0.0;
    }
    return 0;
}

void fs_HeapSortDoubles(int32_t nCount, double* adKeys, int32_t* anCompanion)
{
    if (nCount < 2)
        return;
    // Starting at the last entry that has a child turns the array into a heap. The loop after it
    // moves the largest key to the end and repairs the shortened heap. Equal keys may change their
    // relative order.
    for (int32_t i = nCount / 2 - 1; i >= 0; --i)
        st_SiftDown(adKeys, anCompanion, i, nCount);
    for (int32_t nEnd = nCount - 1; nEnd > 0; --nEnd) {
        std::swap(adKeys[0], adKeys[nEnd]);
        std::swap(anCompanion[0], anCompanion[nEnd]);
        st_SiftDown(adKeys, anCompanion, 0, nEnd);
    }
}

int fs_CalcEigenPairs(int32_t n, const double* adMatrix, int32_t nWanted, int32_t* pnFound, double* adValues,
                      double* adVectors)
{
    // Set first, so that a caller reading the count after an error finds 0.
    if (pnFound != nullptr)
        *pnFound = 0;
    if (n < 1 || adMatrix == nullptr || pnFound == nullptr || (nWanted > 0 && (adValues == nullptr || adVectors == nullptr)))
        return 1;
    const int64_t nn = int64_t(n) * n;
    SrfitWork<double> zH(nn), zR(nn), zG(nn), zT(nn), zA(nn);
    SrfitWork<double> zX(n), zPrev(n), zKey(n);
    SrfitWork<int32_t> zIdx(n);
    double* h = zH.Get();
    for (int64_t k = 0; k < nn; ++k)
        h[k] = adMatrix[k];
    int iRc = fs_ReduceToHessenberg(n, h);
    if (iRc != 0)
        return iRc;
    // Unshifted sweeps shrink the entries below the diagonal by roughly the ratio of neighbouring
    // eigenvalue magnitudes each time, so well separated magnitudes matter. For n = 4 there are 32
    // sweeps; a ratio of 1/2 then leaves about 2e-10.
    for (int64_t s = 0; s < 2 * nn; ++s)
        st_QrSweep(n, h, zR.Get(), zG.Get(), zT.Get());

    double dScale = 0.0;
    for (int64_t k = 0; k < nn; ++k)
        dScale = std::fmax(dScale, std::fabs(adMatrix[k]));
    // The sort sees magnitudes only; the index leads back to the diagonal entry with its sign.
    for (int32_t i = 0; i < n; ++i) {
        zKey[i] = std::fabs(h[i + i * n]);
        zIdx[i] = i;
    }
    fs_HeapSortDoubles(n, zKey.Get(), zIdx.Get());

    const int64_t nOut = nWanted < n ? nWanted : n;
    for (int64_t k = 0; k < nOut * n; ++k)
        adVectors[k] = 0.0;
    double* x = zX.Get();
    double* a = zA.Get();
    for (int32_t i = 0; i < nOut; ++i) {
        const double dLambda = h[zIdx[i] + zIdx[i] * n];
        // An irregular start: a unit start vector is itself an invariant
        // direction of every triangular matrix and would never leave it.
        for (int32_t k = 0; k < n; ++k)
            x[k] = 1.0 / (k + 1.5);
        fs_NormalizeVector(n, x);
        // The shift actually used: moved off an exact eigenvalue when the
        // shifted matrix is singular, so that the vector converges.
        double dShift = dLambda;
        // The first step is tiny against the matrix and grows fourfold with each failure. The
        // floor of 1e-100 keeps it above zero for an all-zero matrix, where it starts at 1e-112
        // and 21 moves carry the shift past the solver's threshold.
        double dStep = 1e-12 * std::fmax(std::fmax(dScale, std::fabs(dLambda)), 1e-100);
        for (int64_t it = 0; it < nn; ++it) {
            for (int32_t k = 0; k < n; ++k)
                zPrev[k] = x[k];
            bool bSolved = false;
            for (int iTry = 0; iTry < 40 && !bSolved; ++iTry) {
                // A failed solve has already altered both the matrix and x, so each try rebuilds
                // them. A moved shift stays in force for the later iterations of this vector.
                for (int64_t k = 0; k < nn; ++k)
                    a[k] = adMatrix[k];
                for (int32_t k = 0; k < n; ++k) {
                    a[k + k * n] -= dShift;
                    x[k] = zPrev[k];
                }
                bSolved = fs_SolveLinearSystem(n, a, 1, x) == 0;
                if (!bSolved) {
                    dShift += dStep;
                    dStep *= 4.0;
                }
            }
            // When no solve succeeds or the result cannot be normalized, the last direction is
            // taken as the answer.
            if (!bSolved || fs_NormalizeVector(n, x) != 0) {
                for (int32_t k = 0; k < n; ++k)
                    x[k] = zPrev[k];
                fs_NormalizeVector(n, x);
                break;
            }
            // The absolute value is needed because a solve reverses the vector whenever the
            // eigenvalue lies below the shift.
            if (std::fabs(1.0 - std::fabs(fs_DotProduct(n, zPrev.Get(), x))) < 1e-10)
                break;
        }
        adValues[i] = dLambda;
        for (int32_t k = 0; k < n; ++k)
            adVectors[int64_t(i) * n + k] = x[k];
    }
    *pnFound = static_cast<int32_t>(nOut);
    return 0;
}

void fs_CalcPrincipalAxes2D(int32_t n, const double* adPoints, double adCentroid[2], double adAxes[4])
{
    // These defaults remain if there are no points, and the axes also remain if the 2 x 2 solver
    // or its sort reports a failure.
    adCentroid[0] = adCentroid[1] = 0.0;
    adAxes[0] = 1.0;
    adAxes[1] = 0.0;
    adAxes[2] = 0.0;
    adAxes[3] = 1.0;
    if (n < 1 || adPoints == nullptr)
        return;
    for (int32_t i = 0; i < n; ++i) {
        adCentroid[0] += adPoints[2 * int64_t(i)];
        adCentroid[1] += adPoints[2 * int64_t(i) + 1];
    }
    adCentroid[0] /= n;
    adCentroid[1] /= n;
    // Sums of products about the centroid, not divided by n: a common factor would scale the
    // eigenvalues but not turn the axes.
    double s[4] = {0.0, 0.0, 0.0, 0.0};
    for (int32_t i = 0; i < n; ++i) {
        const double dx = adPoints[2 * int64_t(i)] - adCentroid[0];
        const double dy = adPoints[2 * int64_t(i) + 1] - adCentroid[1];
        s[0] += dx * dx;
        s[1] += dx * dy;
        s[3] += dy * dy;
    }
    s[2] = s[1];
    double l[2], e[4];
    if (fs_EigenSym2(s, l, e) == 0 && fs_SortEigenSym2(l, e) == 0)
        for (int k = 0; k < 4; ++k)
            adAxes[k] = e[k];
}
