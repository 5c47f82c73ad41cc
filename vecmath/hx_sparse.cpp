/*
 * Stores square sparse matrices in row-indexed form and does arithmetic and an iterative solve on
 * them. The diagonal sits in value[0] to value[n-1], index[0] is n + 1, and the other entries of
 * row i occupy slots index[i] up to but not including index[i + 1], with columns ascending. Rows
 * are therefore built in order, each one ending where the next begins. Transpose, product and
 * combination build their result in a local matrix and hand it over only on success, so a failed
 * call leaves the output untouched.
 */
#include "vecmath/hx_sparse.h"

#include "vecmath/hx_matrix.h"
#include "vecmath/hx_memory.h"

#include <cmath>
#include <cstring>

namespace {

// The dimension is not stored separately but read back from index[0] = n + 1, so the matrix must
// have been started first.
inline int32_t st_Dim(const HX_SMTX* pz)
{
    return pz->index[0] - 1;
}

// Writes one off-diagonal element at slot k, doubling the capacity first
// when the slot lies beyond it.
bool st_Put(HX_SMTX* pz, int32_t k, int32_t iCol, double dValue)
{
    // Doubling keeps repeated appends cheap: capacity 7 and slot 7 give 14. Growing replaces both
    // arrays, so pointers into index or value taken before the call are no longer valid.
    if (k >= pz->capacity) {
        int32_t nNew = pz->capacity > 0 ? pz->capacity : 1;
        while (nNew <= k)
            nNew *= 2;
        if (hxSMtxExpand(nNew, pz) != 0)
            return false;
    }
    pz->index[k] = iCol;
    pz->value[k] = dValue;
    return true;
}

// Needs a capacity of at least n + 1. The row ends index[1] to index[n] are not set here; whoever
// fills the rows must write them.
void st_StartMatrix(int32_t n, HX_SMTX* pz)
{
    pz->index[0] = n + 1;
    pz->value[n] = HX_SMTX_FILLER;
}

// A work vector from hxCalloc, freed on every path out.
class WorkVector {
public:
    WorkVector() = default;
    // Copying is disabled because two owners would free the same block.
    WorkVector(const WorkVector&) = delete;
    WorkVector& operator=(const WorkVector&) = delete;
    ~WorkVector() { hxFree(&m_p); }
    // hxCalloc reports success with a null pointer for a zero count, so the pointer is checked as
    // well.
    bool Alloc(size_t n) { return hxCalloc(n, sizeof(double), &m_p) == 0 && m_p != nullptr; }
    double* Get() const { return static_cast<double*>(m_p); }

private:
    void* m_p = nullptr;
};

double st_Dot(int32_t n, const double* a, const double* b)
{
    double d = 0.0;
    for (int32_t i = 0; i < n; ++i)
        d += a[i] * b[i];
    return d;
}

} // namespace

// Resets the header before anything can fail, so after an error it holds null arrays and capacity
// 0. Arrays it pointed to before are not released; free them first. The new arrays are
// zero-filled, which is not yet a valid matrix, because index[0] still has to be set.
extern "C" int hxSMtxAlloc(int32_t nCapacity, HX_SMTX* pzOut)
{
    if (pzOut == nullptr)
        return 1;
    pzOut->capacity = 0;
    pzOut->index = nullptr;
    pzOut->value = nullptr;
    if (nCapacity <= 0)
        return 2;
    void* pIndex = nullptr;
    void* pValue = nullptr;
    if (hxCalloc(static_cast<size_t>(nCapacity), sizeof(int32_t), &pIndex) != 0)
        return 3;
    if (hxCalloc(static_cast<size_t>(nCapacity), sizeof(double), &pValue) != 0) {
        // Without this the index array would be lost when only the second allocation fails.
        hxFree(&pIndex);
        return 4;
    }
    pzOut->capacity = nCapacity;
    pzOut->index = static_cast<int32_t*>(pIndex);
    pzOut->value = static_cast<double*>(pValue);
    return 0;
}

// Releases the arrays but not the struct itself. The pointers are cleared as well, so a second
// call is harmless.
extern "C" int hxSMtxFree(HX_SMTX* pzMatrix)
{
    if (pzMatrix == nullptr)
        return 1;
    hxFree(reinterpret_cast<void**>(&pzMatrix->index));
    hxFree(reinterpret_cast<void**>(&pzMatrix->value));
    pzMatrix->capacity = 0;
    return 0;
}

// Grows only: a capacity that is not larger returns 2. If the allocation fails the old matrix
// stays as it was.
extern "C" int hxSMtxExpand(int32_t nCapacity, HX_SMTX* pzMatrix)
{
    if (pzMatrix == nullptr)
        return 1;
    if (nCapacity <= pzMatrix->capacity)
        return 2;
    HX_SMTX zNew;
    if (hxSMtxAlloc(nCapacity, &zNew) != 0)
        return 11;
    // An empty matrix has null arrays, which must not be passed to memcpy.
    if (pzMatrix->capacity > 0) {
        std::memcpy(zNew.index, pzMatrix->index, sizeof(int32_t) * static_cast<size_t>(pzMatrix->capacity));
        std::memcpy(zNew.value, pzMatrix->value, sizeof(double) * static_cast<size_t>(pzMatrix->capacity));
    }
    // The old arrays must go before the header is replaced, as it holds the only pointers to them
    // here.
    hxSMtxFree(pzMatrix);
    *pzMatrix = zNew;
    return 0;
}

// Makes a deep copy at the same capacity, unused slots included, so the result owns its own
// arrays. A source with capacity 0 fails with 11.
extern "C" int hxSMtxCopy(const HX_SMTX* pzSrc, HX_SMTX* pzOut)
{
    if (pzOut == nullptr || pzSrc == nullptr)
        return 1;
    HX_SMTX zNew;
    if (hxSMtxAlloc(pzSrc->capacity, &zNew) != 0)
        return 11;
    std::memcpy(zNew.index, pzSrc->index, sizeof(int32_t) * static_cast<size_t>(pzSrc->capacity));
    std::memcpy(zNew.value, pzSrc->value, sizeof(double) * static_cast<size_t>(pzSrc->capacity));
    *pzOut = zNew;
    return 0;
}

// Rows must be written in order from 0, because the start of a row is the end recorded by the row
// before; rewriting an earlier row would overwrite what follows. With n = 3, threshold 0 and row 0
// = (5, 0, 7), the 5 goes to value[0], slot 4 gets column 2 with 7, and index[1] becomes 5.
extern "C" int hxSMtxSet1Row(double dThreshold, int32_t n, int32_t iRow, const double* adRow, HX_SMTX* pzMatrix)
{
    if (adRow == nullptr || pzMatrix == nullptr || n < 1 || iRow < 0 || iRow >= n)
        return 1;
    // The diagonal is stored whatever its size, since its slot exists anyway; the threshold
    // applies to the other entries.
    pzMatrix->value[iRow] = adRow[iRow];
    int32_t k = pzMatrix->index[iRow];
    for (int32_t j = 0; j < n; ++j) {
        // Written as a negated comparison so that a NaN is dropped too.
        if (j == iRow || !(std::fabs(adRow[j]) > dThreshold))
            continue;
        if (!st_Put(pzMatrix, k, j, adRow[j]))
            return 11;
        ++k;
    }
    pzMatrix->index[iRow + 1] = k;
    return 0;
}

extern "C" int hxSMtxGet1Row(const HX_SMTX* pzMatrix, int32_t iRow, double* adRow)
{
    if (pzMatrix == nullptr || adRow == nullptr)
        return 1;
    const int32_t n = st_Dim(pzMatrix);
    if (iRow < 0 || iRow >= n)
        return 1;
    // Entries without a slot are zeros, so the row is cleared before the stored ones are scattered
    // into it.
    for (int32_t j = 0; j < n; ++j)
        adRow[j] = 0.0;
    adRow[iRow] = pzMatrix->value[iRow];
    for (int32_t k = pzMatrix->index[iRow]; k < pzMatrix->index[iRow + 1]; ++k)
        adRow[pzMatrix->index[k]] = pzMatrix->value[k];
    return 0;
}

// Returns 0 for a stored entry and -1, with the value set to 0.0, for one that has no slot, so
// callers can tell an absent entry from a bad argument, which gives 1. The indices are not
// range-checked and must lie in 0 to n - 1.
extern "C" int hxSMtxGetElem(const HX_SMTX* pzMatrix, int32_t i, int32_t j, double* pdValue)
{
    if (pdValue == nullptr || pzMatrix == nullptr)
        return 1;
    if (i == j) {
        *pdValue = pzMatrix->value[i];
        return 0;
    }
    int32_t lo = pzMatrix->index[i];
    // The search interval includes hi; for an empty row hi is lo - 1 and the loop does not run.
    // Halving relies on ascending columns.
    int32_t hi = pzMatrix->index[i + 1] - 1;
    while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        const int32_t c = pzMatrix->index[mid];
        if (c == j) {
            *pdValue = pzMatrix->value[mid];
            return 0;
        }
        if (c < j)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    *pdValue = 0.0;
    return -1;
}

// Expands to a dense row-major n x n array that the caller owns and releases with hxFree.
extern "C" int hxSMtxToArray(const HX_SMTX* pzMatrix, int32_t* pnDim, double** ppdArray)
{
    if (pzMatrix == nullptr)
        return 1;
    if (pnDim == nullptr || ppdArray == nullptr)
        return 2;
    const int32_t n = st_Dim(pzMatrix);
    void* p = nullptr;
    // The factors are widened before multiplying, because n * n passes the int32_t range from n =
    // 46341 on.
    if (hxCalloc(static_cast<size_t>(n) * static_cast<size_t>(n), sizeof(double), &p) != 0 || p == nullptr)
        return 3;
    double* ad = static_cast<double*>(p);
    for (int32_t i = 0; i < n; ++i)
        hxSMtxGet1Row(pzMatrix, i, ad + static_cast<size_t>(i) * n);
    *pnDim = n;
    *ppdArray = ad;
    return 0;
}

// Rows beyond the old dimension of an enlarged matrix are zero rows.
extern "C" int hxSMtxResize(int32_t nDim, HX_SMTX* pzMatrix)
{
    if (pzMatrix == nullptr)
        return 1;
    if (nDim < 1)
        return 2;
    const int32_t n = st_Dim(pzMatrix);
    if (nDim == n)
        return 0;
    // The buffer takes the larger dimension: when shrinking from 5 to 3, hxSMtxGet1Row still
    // writes 5 values, of which only the first 3 are used.
    WorkVector zRow;
    if (!zRow.Alloc(static_cast<size_t>(nDim > n ? nDim : n)))
        return 3;
    HX_SMTX zNew;
    // At least nDim + 1 slots are needed for the diagonal and the filler after it.
    const int32_t nCapacity = pzMatrix->capacity > nDim + 1 ? pzMatrix->capacity : nDim + 1;
    if (hxSMtxAlloc(nCapacity, &zNew) != 0)
        return 4;
    st_StartMatrix(nDim, &zNew);
    for (int32_t i = 0; i < nDim; ++i) {
        if (i < n)
            hxSMtxGet1Row(pzMatrix, i, zRow.Get());
        else
            std::memset(zRow.Get(), 0, sizeof(double) * static_cast<size_t>(nDim > n ? nDim : n));
        // Threshold 0.0 keeps every nonzero entry within the new dimension and drops stored zeros.
        if (hxSMtxSet1Row(0.0, nDim, i, zRow.Get(), &zNew) != 0) {
            hxSMtxFree(&zNew);
            return 12;
        }
    }
    // The old matrix is released only after all rows are copied, so every error return leaves it
    // intact.
    hxSMtxFree(pzMatrix);
    *pzMatrix = zNew;
    return 0;
}

extern "C" int hxSMtxUnit(int32_t n, HX_SMTX* pzOut)
{
    if (n < 1)
        return 1;
    if (pzOut == nullptr)
        return 2;
    HX_SMTX zNew;
    // Twice n covers the required n + 1 slots even for n = 1.
    if (hxSMtxAlloc(2 * n, &zNew) != 0)
        return 11;
    st_StartMatrix(n, &zNew);
    for (int32_t i = 0; i < n; ++i) {
        zNew.value[i] = 1.0;
        // Every row ends where it starts, which marks it as having no off-diagonal entries.
        zNew.index[i + 1] = n + 1;
    }
    *pzOut = zNew;
    return 0;
}

// Counting sort by column: scattering the source rows in order keeps the
// columns of every result row ascending.
extern "C" int hxSMtxTrn(const HX_SMTX* pzA, HX_SMTX* pzOut)
{
    if (pzA == nullptr || pzOut == nullptr)
        return 1;
    const int32_t n = st_Dim(pzA);
    // A purely diagonal matrix is its own transpose.
    if (pzA->index[n] == n + 1)
        return hxSMtxCopy(pzA, pzOut) == 0 ? 0 : 11;
    HX_SMTX zNew;
    if (hxSMtxAlloc(pzA->capacity, &zNew) != 0)
        return 11;
    st_StartMatrix(n, &zNew);
    for (int32_t i = 0; i < n; ++i)
        zNew.value[i] = pzA->value[i];
    // counts of column c at index[c + 2], turned into row starts at index[c + 1]
    for (int32_t c = 1; c <= n; ++c)
        zNew.index[c] = 0;
    for (int32_t k = pzA->index[0]; k < pzA->index[n]; ++k) {
        const int32_t c = pzA->index[k];
        // Column n - 1 needs no count, because no result row starts after it.
        if (c + 1 < n)
            ++zNew.index[c + 2];
    }
    zNew.index[1] = n + 1;
    // Running sums turn counts into starts. With n = 3 and entries at (0,2), (1,0) and (2,0),
    // index[1] to index[3] become 4, 6, 6: row 0 starts at slot 4, rows 1 and 2 at slot 6.
    for (int32_t c = 1; c < n; ++c)
        zNew.index[c + 1] += zNew.index[c];
    for (int32_t r = 0; r < n; ++r) {
        for (int32_t k = pzA->index[r]; k < pzA->index[r + 1]; ++k) {
            const int32_t c = pzA->index[k];
            // Each start moves forward as its row fills and ends up as the row's end, which is
            // just what index[c + 1] must hold. In the example index finishes as 4, 6, 6, 7.
            const int32_t slot = zNew.index[c + 1]++;
            zNew.index[slot] = r;
            zNew.value[slot] = pzA->value[k];
        }
    }
    *pzOut = zNew;
    return 0;
}

namespace {

// p_ij of A B^T: a merge of row i of A with row j of B by column, the
// diagonal of each row entering at its own column.
double st_RowDot(double dThreshold, const HX_SMTX* pzA, int32_t i, const HX_SMTX* pzB, int32_t j, bool* pbAny)
{
    double dSum = 0.0;
    bool bAny = false;
    int32_t ka = pzA->index[i];
    const int32_t kaEnd = pzA->index[i + 1];
    int32_t kb = pzB->index[j];
    const int32_t kbEnd = pzB->index[j + 1];
    bool bDiagA = false;  // diagonal of A's row already merged
    bool bDiagB = false;
    for (;;) {
        // the next column of each row, diagonal included in column order
        int32_t ca = -1;
        double va = 0.0;
        bool bIsDiagA = false;
        // The diagonal takes its turn once the remaining stored columns all lie beyond it or none
        // are left.
        if (!bDiagA && (ka >= kaEnd || pzA->index[ka] > i)) {
            ca = i;
            va = pzA->value[i];
            bIsDiagA = true;
        } else if (ka < kaEnd) {
            ca = pzA->index[ka];
            va = pzA->value[ka];
        }
        int32_t cb = -1;
        double vb = 0.0;
        bool bIsDiagB = false;
        if (!bDiagB && (kb >= kbEnd || pzB->index[kb] > j)) {
            cb = j;
            vb = pzB->value[j];
            bIsDiagB = true;
        } else if (kb < kbEnd) {
            cb = pzB->index[kb];
            vb = pzB->value[kb];
        }
        // A column of -1 means that row is used up, so no further match is possible.
        if (ca < 0 || cb < 0)
            break;
        if (ca == cb) {
            bool bCounts = true;
            // A diagonal value at or below the threshold counts as absent, just as such an entry
            // would have no slot off the diagonal. The product of the two diagonals in a diagonal
            // element of the result is exempt and always added.
            if (i != j || !(bIsDiagA && bIsDiagB)) {
                if (bIsDiagA && !(std::fabs(va) > dThreshold))
                    bCounts = false;
                if (bIsDiagB && !(std::fabs(vb) > dThreshold))
                    bCounts = false;
            }
            if (bCounts) {
                dSum += va * vb;
                bAny = true;
            }
        }
        // The row with the smaller column advances; on a match both conditions hold and both rows
        // advance.
        if (ca <= cb) {
            if (bIsDiagA)
                bDiagA = true;
            else
                ++ka;
        }
        if (cb <= ca) {
            if (bIsDiagB)
                bDiagB = true;
            else
                ++kb;
        }
    }
    *pbAny = bAny;
    return dSum;
}

} // namespace

// Forms A times the transpose of B, which needs only rows of both matrices. For an ordinary
// product A B, pass the transpose of B from hxSMtxTrn.
extern "C" int hxSMtxPrdTrn(double dThreshold, const HX_SMTX* pzA, const HX_SMTX* pzB, HX_SMTX* pzOut)
{
    if (pzA == nullptr || pzB == nullptr || pzOut == nullptr)
        return 1;
    const int32_t n = st_Dim(pzA);
    if (st_Dim(pzB) != n)
        return 11;
    HX_SMTX zNew;
    // A starting guess, not a bound; st_Put enlarges the matrix if the product fills in further.
    if (hxSMtxAlloc(pzA->capacity + pzB->capacity - n, &zNew) != 0)
        return 12;
    st_StartMatrix(n, &zNew);
    // Only the same object passed twice counts as symmetric. For A = (2, 1; 0, 3) at threshold 0,
    // element (0,1) is computed as 1 * 3 = 3 and then mirrored to (1,0).
    const bool bSymmetric = pzA == pzB;
    int32_t k = n + 1;
    for (int32_t i = 0; i < n; ++i) {
        zNew.index[i] = k;
        int32_t jFirst = 0;
        if (bSymmetric) {
            // The part left of the diagonal is read back from finished rows above. Taking l in
            // ascending order, before any j > i, keeps the columns of this row sorted.
            for (int32_t l = 0; l < i; ++l) {
                double v = 0.0;
                if (hxSMtxGetElem(&zNew, l, i, &v) == 0) {
                    if (!st_Put(&zNew, k, l, v)) {
                        hxSMtxFree(&zNew);
                        return 21;
                    }
                    ++k;
                }
            }
            jFirst = i;
        }
        for (int32_t j = jFirst; j < n; ++j) {
            bool bAny = false;
            const double v = st_RowDot(dThreshold, pzA, i, pzB, j, &bAny);
            if (j == i) {
                zNew.value[i] = v;
                continue;
            }
            // The threshold is applied again to the finished sum, as terms may cancel.
            if (!bAny || !(std::fabs(v) > dThreshold))
                continue;
            if (!st_Put(&zNew, k, j, v)) {
                hxSMtxFree(&zNew);
                return 21;
            }
            ++k;
        }
        zNew.index[i + 1] = k;
    }
    *pzOut = zNew;
    return 0;
}

// Forms dAlpha * A + dBeta * B by merging the sorted rows of both, so each result row comes out
// sorted too.
extern "C" int hxSMtxCombine(double dThreshold, double dAlpha, double dBeta, const HX_SMTX* pzA,
                             const HX_SMTX* pzB, HX_SMTX* pzOut)
{
    if (pzA == nullptr || pzB == nullptr || pzOut == nullptr)
        return 1;
    const int32_t n = st_Dim(pzA);
    if (st_Dim(pzB) != n)
        return 11;
    HX_SMTX zNew;
    if (hxSMtxAlloc(pzA->capacity + pzB->capacity - n, &zNew) != 0)
        return 12;
    st_StartMatrix(n, &zNew);
    int32_t k = n + 1;
    for (int32_t i = 0; i < n; ++i) {
        zNew.value[i] = dAlpha * pzA->value[i] + dBeta * pzB->value[i];
        int32_t ka = pzA->index[i];
        int32_t kb = pzB->index[i];
        const int32_t kaEnd = pzA->index[i + 1];
        const int32_t kbEnd = pzB->index[i + 1];
        while (ka < kaEnd || kb < kbEnd) {
            int32_t c;
            double v;
            if (kb >= kbEnd || (ka < kaEnd && pzA->index[ka] < pzB->index[kb])) {
                c = pzA->index[ka];
                v = dAlpha * pzA->value[ka++];
            } else if (ka >= kaEnd || pzB->index[kb] < pzA->index[ka]) {
                c = pzB->index[kb];
                v = dBeta * pzB->value[kb++];
            } else {
                // Both rows have this column, so the two terms share one slot and both positions
                // advance.
                c = pzA->index[ka];
                v = dAlpha * pzA->value[ka++] + dBeta * pzB->value[kb++];
            }
            // Entries that cancel get no slot: equal values with factors 1 and -1 give 0, which
            // fails even a threshold of 0. The diagonal set above is kept regardless.
            if (!(std::fabs(v) > dThreshold))
                continue;
            if (!st_Put(&zNew, k, c, v)) {
                hxSMtxFree(&zNew);
                return 21;
            }
            ++k;
        }
        zNew.index[i + 1] = k;
    }
    *pzOut = zNew;
    return 0;
}

// Computes A x. adY must not be adX, because later rows still read elements that earlier rows
// would have overwritten.
extern "C" int hxSMtxPrdVec(int32_t n, const HX_SMTX* pzA, const double* adX, double* adY)
{
    if (pzA == nullptr || adX == nullptr || adY == nullptr)
        return 1;
    if (n <= 0 || pzA->index[0] != n + 1)
        return 2;
    for (int32_t i = 0; i < n; ++i) {
        double v = pzA->value[i] * adX[i];
        for (int32_t k = pzA->index[i]; k < pzA->index[i + 1]; ++k)
            v += pzA->value[k] * adX[pzA->index[k]];
        adY[i] = v;
    }
    return 0;
}

extern "C" int hxSMtxTrnPrdVec(int32_t n, const HX_SMTX* pzA, const double* adX, double* adY)
{
    if (pzA == nullptr || adX == nullptr || adY == nullptr)
        return 1;
    if (n <= 0 || pzA->index[0] != n + 1)
        return 2;
    // The diagonal part must be complete before the loop below, which adds to elements of adY in
    // any order. adX and adY must be separate arrays here as well.
    for (int32_t i = 0; i < n; ++i)
        adY[i] = pzA->value[i] * adX[i];
    for (int32_t r = 0; r < n; ++r)
        for (int32_t k = pzA->index[r]; k < pzA->index[r + 1]; ++k)
            adY[pzA->index[k]] += pzA->value[k] * adX[r];
    return 0;
}

// Solves with the diagonal alone, as the preconditioner of hxLEqBCGSTAB. An entry smaller than
// 1e-16 is treated as 1, which avoids dividing by zero. Each element depends only on its own
// position, so adX may be adB.
extern "C" int hxSMtxDiagSolve(int32_t n, const HX_SMTX* pzA, const double* adB, double* adX)
{
    if (pzA == nullptr || adB == nullptr || adX == nullptr)
        return 1;
    for (int32_t i = 0; i < n; ++i) {
        const double a = pzA->value[i];
        adX[i] = std::fabs(a) < 1e-16 ? adB[i] : adB[i] / a;
    }
    return 0;
}

// Runs a biconjugate gradient iteration with products by A and its transpose, preconditioned by
// the diagonal. Returns 0 on convergence, -1 or -2 when a denominator nearly vanishes, and -100
// after 100 rounds; in those negative cases adX holds the last iterate.
extern "C" int hxLEqBCGSTAB(int32_t n, const HX_SMTX* pzA, const double* adB, double dTol, double* adX)
{
    if (adB == nullptr || adX == nullptr || pzA == nullptr || n < 1)
        return 1;
    if (pzA->index[0] != n + 1)
        return 2;
    // Starting from zero makes the first residual equal to adB, so no product is needed for it.
    for (int32_t i = 0; i < n; ++i)
        adX[i] = 0.0;
    double dBn = 0.0;
    if (hxMtxNorm(n, 1, adB, 0, &dBn) != 0)
        return 11;
    // For a right-hand side this small the zero vector is the answer, and the relative error test
    // below would divide by almost nothing.
    if (dBn < 1e-16)
        return 0;
    WorkVector azWork[6];
    for (int w = 0; w < 6; ++w) {
        if (!azWork[w].Alloc(static_cast<size_t>(n)))
            return 12 + w;
    }
    double* r = azWork[0].Get();
    double* rr = azWork[1].Get();
    double* z = azWork[2].Get();
    double* zz = azWork[3].Get();
    double* p = azWork[4].Get();
    double* pp = azWork[5].Get();
    std::memcpy(r, adB, sizeof(double) * static_cast<size_t>(n));
    // The second residual starts as A r instead of a copy of r.
    hxSMtxPrdVec(n, pzA, r, rr);
    if (hxSMtxDiagSolve(n, pzA, r, z) != 0)
        return 21;
    // A diagonal matrix equals its transpose, so the same solve serves the residual of the
    // transposed system.
    if (hxSMtxDiagSolve(n, pzA, rr, zz) != 0)
        return 22;
    std::memcpy(p, z, sizeof(double) * static_cast<size_t>(n));
    std::memcpy(pp, zz, sizeof(double) * static_cast<size_t>(n));
    double dBkDen = 0.0;
    for (int iIter = 0; iIter < 100; ++iIter) {
        const double dBkNum = st_Dot(n, z, rr);
        // In the first round the directions p and pp are the preconditioned residuals themselves,
        // so there is no previous numerator to divide by.
        if (iIter > 0) {
            if (std::fabs(dBkDen) < 1e-16)
                return -1;
            const double dBk = dBkNum / dBkDen;
            for (int32_t i = 0; i < n; ++i) {
                p[i] = dBk * p[i] + z[i];
                pp[i] = dBk * pp[i] + zz[i];
            }
        }
        dBkDen = dBkNum;
        // From here z holds A p and, further down, zz the transposed product with pp; both become
        // preconditioned residuals again at the end of the round.
        hxSMtxPrdVec(n, pzA, p, z);
        const double dAkDen = st_Dot(n, z, pp);
        if (std::fabs(dAkDen) < 1e-16)
            return -2;
        const double dAk = dBkNum / dAkDen;
        hxSMtxTrnPrdVec(n, pzA, pp, zz);
        for (int32_t i = 0; i < n; ++i) {
            adX[i] += dAk * p[i];
            r[i] -= dAk * z[i];
            rr[i] -= dAk * zz[i];
        }
        double dErr = 0.0;
        if (hxMtxNorm(n, 1, r, 0, &dErr) != 0)
            return 31;
        // Largest residual against largest right-hand side: with a maximum of 4 and dTol 1e-10,
        // the loop ends below 4e-10. The comparison is strict, so a tolerance of 0 is never met.
        if (dErr / dBn < dTol)
            return 0;
        if (hxSMtxDiagSolve(n, pzA, r, z) != 0)
            return 32;
        if (hxSMtxDiagSolve(n, pzA, rr, zz) != 0)
            return 33;
    }
    return -100;
}
