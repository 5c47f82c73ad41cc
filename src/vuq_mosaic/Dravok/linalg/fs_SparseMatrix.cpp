/*
 * Builds compressed-row matrices from triplets and solves symmetric systems with preconditioned
 * conjugate gradients. fs_SolvePCG factors the matrix once, then in each pass multiplies by the
 * matrix and applies the factor to the new residual. A factor row holds the lower entries L_ic
 * d_c, then the pivot d_i, then the mirrored upper entries d_i L_ji, with pnLower giving the
 * pivot's offset. The factorisation relies on the ascending, gapless rows that
 * fs_BuildSparseMatrix produces. Matrices own raw arrays, which local guards free on early
 * returns.
 */
#include "vuq_mosaic/Dravok/linalg/fs_SparseMatrix.h"

#include "vuq_mosaic/Dravok/linalg/fs_DenseSolve.h"
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Pivots and step denominators smaller than this in magnitude count as zero and are not divided
// by.
constexpr double st_Zero = 1e-100;
// The replacement is positive whatever the sign was: a pivot of -1e-16 becomes +1e-15.
constexpr double st_MinPivot = 1e-15;

// Frees the factor on every way out of the solve.
struct st_FactorHolder {
    FsSparseMatrix z;
    ~st_FactorHolder() { fs_FreeSparseMatrix(&z); }
};

// Frees a matrix under construction unless it was handed over.
struct st_MatrixGuard {
    // Set to null at the handover, after which the destructor leaves the arrays alone.
    FsSparseMatrix* p;
    ~st_MatrixGuard()
    {
        if (p != nullptr)
            fs_FreeSparseMatrix(p);
    }
};

// Sinks entry i until neither child is larger, restoring the max-heap over the first n keys. The
// subtrees below i must already be heaps. Each key swap is repeated on v so that companions stay
// with their keys.
void st_Sift(int32_t* k, int32_t* v, int32_t i, int32_t n)
{
    for (;;) {
        int32_t c = 2 * i + 1;
        if (c >= n)
            return;
        // The larger child has to move up; the smaller one would end up above a larger sibling.
        if (c + 1 < n && k[c + 1] > k[c])
            ++c;
        if (k[i] >= k[c])
            return;
        std::swap(k[i], k[c]);
        std::swap(v[i], v[c]);
        i = c;
    }
}

} // namespace

// Builds a max-heap from the last parent upwards, then repeatedly moves the largest key behind the
// shrinking heap. For 7 keys the first parent sifted is index 2. Equal keys may have their
// companions reordered, and counts of 0 or 1 pass through both loops untouched.
void fs_HeapSortInts(int32_t nCount, int32_t* piKeys, int32_t* piValues)
{
    for (int32_t i = nCount / 2 - 1; i >= 0; --i)
        st_Sift(piKeys, piValues, i, nCount);
    for (int32_t e = nCount - 1; e > 0; --e) {
        std::swap(piKeys[0], piKeys[e]);
        std::swap(piValues[0], piValues[e]);
        st_Sift(piKeys, piValues, 0, e);
    }
}

int fs_FreeSparseMatrix(FsSparseMatrix* pzMatrix)
{
    srfitFree(pzMatrix->rowCounts);
    srfitFree(pzMatrix->rowStarts);
    srfitFree(pzMatrix->colIndices);
    srfitFree(pzMatrix->entryValues);
    // Nulling the pointers means a repeated call hands over no freed address. The dimension is
    // left as it was.
    pzMatrix->rowCounts = pzMatrix->rowStarts = pzMatrix->colIndices = nullptr;
    pzMatrix->entryValues = nullptr;
    pzMatrix->storageKind = 0;
    return 0;
}

int fs_BuildSparseMatrix(int32_t iKind, int32_t nnz, const int32_t* piRows, const int32_t* piCols,
                         const double* adValues, int32_t n, FsSparseMatrix* pzMatrix)
{
    // Indices are checked before the size, so any triplet with n = 0 yields 1. Code 3 is left for
    // an empty list with n < 1, or for a negative count.
    for (int32_t e = 0; e < nnz; ++e)
        if (piRows[e] < 0 || piRows[e] > n - 1)
            return 1;
    for (int32_t e = 0; e < nnz; ++e)
        if (piCols[e] < 0 || piCols[e] > n - 1)
            return 2;
    if (n < 1 || nnz < 0)
        return 3;
    // Everything is assembled in a local, so a refused or abandoned build leaves *pzMatrix as it
    // was.
    FsSparseMatrix z;
    z.storageKind = iKind;
    z.dim = n;
    st_MatrixGuard guard{&z};
    z.rowCounts = srfitAllocArray<int32_t>(n);
    z.rowStarts = srfitAllocArray<int32_t>(n);
    // One place per triplet is the upper bound; summed repeats leave the tail unused.
    z.colIndices = srfitAllocArray<int32_t>(nnz);
    z.entryValues = srfitAllocArray<double>(nnz);
    // The scratch arrays are sized by the longest row, so repeated pairs
    // beyond n in one row still fit.
    SrfitWork<int32_t> perRow(n);
    for (int32_t i = 0; i < n; ++i)
        perRow[i] = 0;
    for (int32_t e = 0; e < nnz; ++e)
        ++perRow[piRows[e]];
    // Starting at 1 keeps the scratch arrays from having zero length when there are no triplets.
    int32_t nLongest = 1;
    for (int32_t i = 0; i < n; ++i)
        nLongest = std::max(nLongest, perRow[i]);
    SrfitWork<int32_t> cols(nLongest), order(nLongest);
    SrfitWork<double> vals(nLongest);
    int32_t nStored = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t nRow = 0;
        // The triplets come in any order, so each row scans the list from its start and stops once
        // its known count is gathered. The work can reach n times nnz.
        for (int32_t e = 0; e < nnz && nRow < perRow[i]; ++e)
            if (piRows[e] == i) {
                cols[nRow] = piCols[e];
                vals[nRow] = adValues[e];
                // The sort permutes this index instead of the doubles; the values are then read
                // through order.
                order[nRow] = nRow;
                ++nRow;
            }
        fs_HeapSortInts(nRow, cols.Get(), order.Get());
        z.rowStarts[i] = nStored;
        int32_t nDistinct = 0;
        // Sorting has made repeats adjacent, so comparing with the last stored column is enough.
        // The nDistinct test keeps a row from adding into the last entry of the row before it.
        // Columns 2, 0, 2 with values 5, 2, 0.5 end as column 0 with 2 and column 2 with 5.5.
        for (int32_t r = 0; r < nRow; ++r) {
            const double v = vals[order[r]];
            if (nDistinct > 0 && z.colIndices[nStored - 1] == cols[r]) {
                z.entryValues[nStored - 1] += v;
            } else {
                z.colIndices[nStored] = cols[r];
                z.entryValues[nStored] = v;
                ++nStored;
                ++nDistinct;
            }
        }
        z.rowCounts[i] = nDistinct;
    }
    // The copy that follows is shallow and passes the arrays to the caller, so the guard must let
    // go of them. Arrays already held by *pzMatrix are not freed; it should come in empty.
    guard.p = nullptr;
    *pzMatrix = z;
    return 0;
}

double fs_GetSparseElement(const FsSparseMatrix* pzMatrix, int32_t i, int32_t j, int32_t* pbFound)
{
    *pbFound = 0;
    if (i < 0 || i >= pzMatrix->dim)
        return 0.0;
    const int32_t s = pzMatrix->rowStarts[i];
    // An entry stored as 0.0 is still found; only the flag tells it from an absent one. A column
    // outside the matrix simply matches nothing.
    for (int32_t e = s; e < s + pzMatrix->rowCounts[i]; ++e)
        if (pzMatrix->colIndices[e] == j) {
            *pbFound = 1;
            return pzMatrix->entryValues[e];
        }
    return 0.0;
}

int fs_MultiplySparseMatrix(int32_t n, const FsSparseMatrix* pzMatrix, const double* x, double* adWork, double* y)
{
    // adWork gathers the x values of one row at a time. y must not overlap x, since y[i] is
    // written while later rows still read x.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t s = pzMatrix->rowStarts[i], c = pzMatrix->rowCounts[i];
        for (int32_t e = 0; e < c; ++e)
            adWork[e] = x[pzMatrix->colIndices[s + e]];
        double sum = 0.0;
        for (int32_t e = 0; e < c; ++e)
            sum += pzMatrix->entryValues[s + e] * adWork[e];
        y[i] = sum;
    }
    return 0;
}

// Works row by row on the lower triangle and the diagonal, then mirrors the lower entries into the
// upper part. For [[4, 2], [2, 5]] row 1 gets the lower entry 2 and the pivot 5 - 2 * 2 / 4 = 4,
// and adInvPivot becomes 0.25, 0.25.
int fs_FactorIncompleteLDLT(const FsSparseMatrix* pzMatrix, FsSparseMatrix* pzFactor, int32_t* pnLower,
                            double* adInvPivot)
{
    const FsSparseMatrix& a = *pzMatrix;
    const int32_t n = a.dim;
    int64_t nTotal = 0;
    for (int32_t i = 0; i < n; ++i)
        nTotal += a.rowCounts[i];
    FsSparseMatrix& f = *pzFactor;
    f = FsSparseMatrix();
    f.storageKind = a.storageKind;
    f.dim = n;
    st_MatrixGuard guard{&f};
    f.rowStarts = srfitAllocArray<int32_t>(n);
    // The factor reuses the row starts of the matrix, so each row has exactly as much room as its
    // matrix row. With gapless rows the total of the counts covers them all.
    std::memcpy(f.rowStarts, a.rowStarts, sizeof(int32_t) * size_t(n));
    f.rowCounts = srfitAllocArray<int32_t>(n);
    f.colIndices = srfitAllocArray<int32_t>(nTotal);
    f.entryValues = srfitAllocArray<double>(nTotal);
    for (int32_t i = 0; i < n; ++i)
        f.rowCounts[i] = 0;
    for (int64_t e = 0; e < nTotal; ++e) {
        f.colIndices[e] = 0;
        f.entryValues[e] = 0.0;
    }
    SrfitWork<int32_t> list(n);
    SrfitWork<double> w(n);
    for (int32_t i = 0; i < n; ++i)
        w[i] = 0.0;

    int32_t bFound = 0;
    double d0 = fs_GetSparseElement(&a, 0, 0, &bFound);
    if (!bFound)
        return 1;
    if (std::fabs(d0) < st_MinPivot)
        d0 = st_MinPivot;
    f.colIndices[f.rowStarts[0]] = 0;
    f.entryValues[f.rowStarts[0]] = d0;
    f.rowCounts[0] = 1;
    pnLower[0] = 0;
    adInvPivot[0] = 1.0 / d0;

    for (int32_t i = 1; i < n; ++i) {
        const int32_t s = a.rowStarts[i], c = a.rowCounts[i];
        int32_t nList = 0;
        bool bDiag = false;
        double aii = 0.0;
        // Columns must be visited in ascending order: the value for column k needs the finished w
        // of the smaller columns. Entries right of the diagonal are not read, as symmetry is
        // assumed.
        for (int32_t e = s; e < s + c; ++e) {
            const int32_t k = a.colIndices[e];
            if (k > i)
                break;
            if (k == i) {
                bDiag = true;
                aii = a.entryValues[e];
                break;
            }
            // Factor row k holds L_kc d_c before its diagonal; w[c] = L_ic d_c.
            double v = a.entryValues[e];
            const int32_t fs = f.rowStarts[k];
            // Here w[cc] * adInvPivot[cc] is L_ic and the factor entry is L_kc d_c. Columns absent
            // from row i have w = 0 and add nothing, which is how fill-in is dropped.
            for (int32_t q = fs; q < fs + pnLower[k]; ++q) {
                const int32_t cc = f.colIndices[q];
                v -= w[cc] * adInvPivot[cc] * f.entryValues[q];
            }
            w[k] = v;
            list[nList++] = k;
        }
        if (!bDiag)
            return 2;
        // d_i = a_ii - sum of L_ic^2 d_c; as w holds L_ic d_c, each term is w^2 / d_c.
        double di = aii;
        for (int32_t q = 0; q < nList; ++q)
            di -= w[list[q]] * w[list[q]] * adInvPivot[list[q]];
        if (std::fabs(di) < st_MinPivot)
            di = st_MinPivot;
        w[i] = di;
        list[nList++] = i;
        if (c < nList)
            return 3;
        const int32_t fs = f.rowStarts[i];
        for (int32_t q = 0; q < nList; ++q) {
            f.colIndices[fs + q] = list[q];
            f.entryValues[fs + q] = w[list[q]];
            // Clearing just the touched places restores the all-zero w that the next row depends
            // on.
            w[list[q]] = 0.0;
        }
        f.rowCounts[i] = nList;
        pnLower[i] = nList - 1;
        adInvPivot[i] = 1.0 / di;
    }
    // Copies each L_ic d_c from row i into row c under column i. Rows are taken in ascending
    // order, so the copies land behind the pivot with ascending columns. The inner loop is bounded
    // by pnLower because rowCounts grows meanwhile.
    for (int32_t i = 1; i < n; ++i) {
        const int32_t fs = f.rowStarts[i];
        for (int32_t q = fs; q < fs + pnLower[i]; ++q) {
            const int32_t cRow = f.colIndices[q];
            // A row has exactly its matrix row's room; an unsymmetric pattern
            // would spill into the next row.
            if (f.rowCounts[cRow] >= a.rowCounts[cRow])
                return 4;
            const int32_t pos = f.rowStarts[cRow] + f.rowCounts[cRow];
            f.colIndices[pos] = i;
            f.entryValues[pos] = f.entryValues[q];
            ++f.rowCounts[cRow];
        }
    }
    guard.p = nullptr;
    return 0;
}

// Solves (L D) y = r forwards, then L^T z = y backwards. With the factor of [[4, 2], [2, 5]] and r
// = (8, 12), y is (2, (12 - 2 * 2) / 4) = (2, 2), and z is (2 - 0.25 * 2 * 2, 2) = (1, 2).
int fs_ApplyPreconditioner(const FsSparseMatrix* pzFactor, const int32_t* pnLower, const double* adInvPivot,
                           const double* r, double* y, double* /*adWork*/, double* z)
{
    const FsSparseMatrix& f = *pzFactor;
    const int32_t n = f.dim;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t s = f.rowStarts[i], nLow = pnLower[i];
        // The pivot sits right behind the lower entries.
        const bool bDiag = nLow < f.rowCounts[i] && f.colIndices[s + nLow] == i;
        const double d = bDiag ? f.entryValues[s + nLow] : 0.0;
        if (std::fabs(d) < st_Zero)
            return i == 0 ? 1 : 2;
        double v = r[i];
        for (int32_t q = s; q < s + nLow; ++q)
            v -= f.entryValues[q] * y[f.colIndices[q]];
        y[i] = v / d;
    }
    for (int32_t i = n - 1; i >= 0; --i) {
        const int32_t s = f.rowStarts[i], nLow = pnLower[i];
        double sum = 0.0;
        // The upper entries carry the factor d_i, which adInvPivot[i] takes out again.
        for (int32_t q = s + nLow + 1; q < s + f.rowCounts[i]; ++q)
            sum += f.entryValues[q] * z[f.colIndices[q]];
        z[i] = y[i] - adInvPivot[i] * sum;
    }
    return 0;
}

int fs_SolvePCG(int32_t n, const FsSparseMatrix* pzMatrix, const double* b, int32_t nMaxIter, double dTol, double* x,
                int32_t* pbConverged, int32_t* pnIter, double* pdLastResidual, double* pdBestRatio)
{
    if (pzMatrix->storageKind != FS_SPARSE_ROWS)
        return 1;
    if (n != pzMatrix->dim || n < 1)
        return 2;
    *pbConverged = 0;
    *pnIter = 0;
    *pdLastResidual = 0.0;
    *pdBestRatio = 0.0;
    st_FactorHolder factor;
    SrfitWork<int32_t> lower(n);
    SrfitWork<double> invPivot(n);
    const int iRc = fs_FactorIncompleteLDLT(pzMatrix, &factor.z, lower.Get(), invPivot.Get());
    if (iRc != 0)
        return iRc;
    SrfitWork<double> r(n), z(n), p(n), q(n), best(n), work(n), y(n), xw(n);
    // Work on a copy so that a failure leaves x as it came.
    for (int32_t i = 0; i < n; ++i)
        xw[i] = x[i];
    fs_MultiplySparseMatrix(n, pzMatrix, xw.Get(), work.Get(), q.Get());
    for (int32_t i = 0; i < n; ++i)
        r[i] = b[i] - q[i];
    const double h = fs_VectorNorm(n, r.Get());
    // The tolerance is absolute, not relative to b. A start that already meets it returns with x
    // unchanged and all outputs still zero, the converged flag included.
    if (h < dTol)
        return 0;
    // The start counts as the first best iterate, so an unconverged solve never returns one with a
    // larger computed residual than the start.
    for (int32_t i = 0; i < n; ++i)
        best[i] = xw[i];
    double dBest = h;
    fs_ApplyPreconditioner(&factor.z, lower.Get(), invPivot.Get(), r.Get(), y.Get(), work.Get(), z.Get());
    for (int32_t i = 0; i < n; ++i)
        p[i] = z[i];
    double t = fs_DotProduct(n, r.Get(), z.Get());
    double l = 0.0;
    for (int32_t iter = 0; iter < nMaxIter; ++iter) {
        fs_MultiplySparseMatrix(n, pzMatrix, p.Get(), work.Get(), q.Get());
        const double v = fs_DotProduct(n, p.Get(), q.Get());
        // v = p^T A p divides the step length; a vanishing value ends the iteration with the best
        // iterate so far.
        if (std::fabs(v) < st_Zero)
            break;
        const double alpha = t / v;
        for (int32_t i = 0; i < n; ++i) {
            xw[i] += alpha * p[i];
            r[i] -= alpha * q[i];
        }
        l = fs_VectorNorm(n, r.Get());
        if (l < dBest) {
            for (int32_t i = 0; i < n; ++i)
                best[i] = xw[i];
            dBest = l;
        }
        fs_ApplyPreconditioner(&factor.z, lower.Get(), invPivot.Get(), r.Get(), y.Get(), work.Get(), z.Get());
        const double t1 = fs_DotProduct(n, r.Get(), z.Get());
        // Counted before the convergence test, so the converging pass is included.
        ++*pnIter;
        if (l < dTol) {
            *pbConverged = 1;
            *pdLastResidual = l;
            for (int32_t i = 0; i < n; ++i)
                x[i] = xw[i];
            return 0;
        }
        if (std::fabs(t) < st_Zero)
            break;
        // This choice of beta makes the new direction conjugate to the last one with respect to A.
        const double beta = t1 / t;
        for (int32_t i = 0; i < n; ++i)
            p[i] = z[i] + beta * p[i];
        t = t1;
    }
    *pdBestRatio = dBest / h;
    *pdLastResidual = l;
    // Reached on running out of passes or on a vanishing denominator, and still returns 0, so
    // callers must read the converged flag. The last residual belongs to the final pass, not
    // necessarily to the iterate returned here.
    for (int32_t i = 0; i < n; ++i)
        x[i] = best[i];
    return 0;
}
