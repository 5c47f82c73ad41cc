/*
 * Carries out dense matrix arithmetic on row-major arrays and solves linear systems. One LU
 * routine underlies the determinant, the general inverse and the refined solver: it leaves rows in
 * place and returns their order, which later steps either look rows up through or apply by copying
 * rows. The refined solver factors a copy, puts matrix, factors and right side into pivot order,
 * then repeats substitution on the residual. The other solver goes through LAPACK and converts to
 * column-major order for it. Work arrays live for one call.
 */
#include "vecmath/hx_matrix.h"

#include "vecmath/hx_memory.h"

#include <cmath>
#include <cstring>
#include <vector>

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
                       const int* ldb, int* info);

namespace {

inline size_t st_Size(int32_t r, int32_t c)
{
    // Widening before the multiplication keeps large sizes from overflowing 32 bits. A negative
    // argument would wrap to a huge size, so callers check signs first.
    return static_cast<size_t>(r) * static_cast<size_t>(c);
}

// A work array from hxCalloc, freed on every path out.
template <typename T>
class WorkArray {
public:
    WorkArray() = default;
    // One object owns the block; a copy would free it twice.
    WorkArray(const WorkArray&) = delete;
    WorkArray& operator=(const WorkArray&) = delete;
    ~WorkArray() { hxFree(&m_p); }
    // A zero code with a null pointer also counts as failure, so Get is usable after true. No
    // constructors run, so T has to be a plain type.
    bool Alloc(size_t n) { return hxCalloc(n, sizeof(T), &m_p) == 0 && m_p != nullptr; }
    T* Get() const { return static_cast<T*>(m_p); }
    T& operator[](size_t i) const { return Get()[i]; }

private:
    void* m_p = nullptr;
};

bool st_Overlap(const double* a, size_t na, const double* b, size_t nb)
{
    // Half-open ranges: arrays that only touch end to end do not overlap.
    return a < b + nb && b < a + na;
}

int st_Reorder(int32_t nRow, int32_t nCol, double* adMatrix, bool bToCol)
{
    if (adMatrix == nullptr || nRow < 0 || nCol < 0)
        return 1;
    const size_t n = st_Size(nRow, nCol);
    if (n == 0)
        return 0;
    // Moving elements within the one array would overwrite some not yet read, so the old order is
    // read from a copy. The 2 x 3 matrix 1 2 3 4 5 6 becomes 1 4 2 5 3 6 in column-major order:
    // element (0, 1) moves from index 1 to 1 * 2 + 0 = 2.
    WorkArray<double> zCopy;
    if (!zCopy.Alloc(n))
        return 8;
    std::memcpy(zCopy.Get(), adMatrix, n * sizeof(double));
    for (int32_t i = 0; i < nRow; ++i)
        for (int32_t j = 0; j < nCol; ++j) {
            const size_t iRowMajor = static_cast<size_t>(i) * nCol + j;
            const size_t iColMajor = static_cast<size_t>(j) * nRow + i;
            if (bToCol)
                adMatrix[iColMajor] = zCopy[iRowMajor];
            else
                adMatrix[iRowMajor] = zCopy[iColMajor];
        }
    return 0;
}

} // namespace

extern "C" int hxMtxIni(int32_t nRow, int32_t nCol, double* adMatrix)
{
    if (nRow <= 0 || nCol <= 0 || adMatrix == nullptr)
        return 1;
    std::memset(adMatrix, 0, sizeof(double) * st_Size(nRow, nCol));
    return 0;
}

extern "C" int hxMtxUnt(int32_t n, double* adMatrix)
{
    if (n <= 0 || adMatrix == nullptr)
        return 1;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j)
            adMatrix[i * n + j] = i == j ? 1.0 : 0.0;
    return 0;
}

extern "C" int hxMtxCpy(int32_t nRow, int32_t nCol, const double* adSrc, double* adDst)
{
    if (nRow <= 0 || nCol <= 0 || adSrc == nullptr || adDst == nullptr)
        return 1;
    // memmove lets source and destination overlap.
    std::memmove(adDst, adSrc, sizeof(double) * st_Size(nRow, nCol));
    return 0;
}

extern "C" int hxMtxTrn(int32_t nRow, int32_t nCol, const double* adSrc, double* adDst)
{
    if (nRow <= 0 || nCol <= 0 || adSrc == nullptr || adDst == nullptr)
        return 1;
    for (int32_t i = 0; i < nRow; ++i)
        for (int32_t j = 0; j < nCol; ++j)
            adDst[static_cast<size_t>(j) * nRow + i] = adSrc[static_cast<size_t>(i) * nCol + j];
    return 0;
}

extern "C" int hxMtxScl(double dScale, int32_t nRow, int32_t nCol, const double* adSrc, double* adDst)
{
    if (nRow <= 0 || nCol <= 0 || adSrc == nullptr || adDst == nullptr)
        return 1;
    const size_t n = st_Size(nRow, nCol);
    // Each output depends only on the input at the same index, so adDst may be adSrc itself.
    for (size_t k = 0; k < n; ++k)
        adDst[k] = dScale * adSrc[k];
    return 0;
}

extern "C" int hxMtxAdd(int32_t nRow, int32_t nCol, const double* adA, const double* adB, double* adOut)
{
    if (nRow <= 0 || nCol <= 0 || adA == nullptr || adB == nullptr || adOut == nullptr)
        return 1;
    const size_t n = st_Size(nRow, nCol);
    for (size_t k = 0; k < n; ++k)
        adOut[k] = adA[k] + adB[k];
    return 0;
}

extern "C" int hxMtxSub(int32_t nRow, int32_t nCol, const double* adA, const double* adB, double* adOut)
{
    if (nRow <= 0 || nCol <= 0 || adA == nullptr || adB == nullptr || adOut == nullptr)
        return 1;
    const size_t n = st_Size(nRow, nCol);
    for (size_t k = 0; k < n; ++k)
        adOut[k] = adA[k] - adB[k];
    return 0;
}

extern "C" int hxMtxPrd(int32_t l, int32_t m, int32_t n, const double* adA, const double* adB, double* adR)
{
    if (l <= 0 || m <= 0 || n <= 0 || adA == nullptr || adB == nullptr || adR == nullptr)
        return 1;
    const size_t nOut = st_Size(l, n);
    // Writing the product into an operand would read cleared rows; such a
    // caller gets a scratch result instead of a wrong one.
    std::vector<double> zScratch;
    double* adDst = adR;
    if (st_Overlap(adR, nOut, adA, st_Size(l, m)) || st_Overlap(adR, nOut, adB, st_Size(m, n))) {
        zScratch.assign(nOut, 0.0);
        adDst = zScratch.data();
    }
    for (int32_t i = 0; i < l; ++i) {
        double* adRow = adDst + static_cast<size_t>(i) * n;
        for (int32_t j = 0; j < n; ++j)
            adRow[j] = 0.0;
        for (int32_t k = 0; k < m; ++k) {
            const double a = adA[static_cast<size_t>(i) * m + k];
            const double* adBRow = adB + static_cast<size_t>(k) * n;
            for (int32_t j = 0; j < n; ++j)
                adRow[j] += a * adBRow[j];
        }
    }
    if (adDst != adR)
        std::memcpy(adR, adDst, sizeof(double) * nOut);
    return 0;
}

extern "C" int hxMtxNorm(int32_t nRow, int32_t nCol, const double* adMatrix, int iKind, double* pdNorm)
{
    if (nRow < 0 || nCol < 0 || adMatrix == nullptr || pdNorm == nullptr)
        return 1;
    if (iKind < 0 || iKind > 2)
        return 2;
    const size_t n = st_Size(nRow, nCol);
    double d = 0.0;
    // For the elements 3 and -4 the kinds 0, 1 and 2 give 4, 7 and 5. An empty matrix gives 0.
    for (size_t k = 0; k < n; ++k) {
        const double a = std::fabs(adMatrix[k]);
        if (iKind == 0)
            d = a > d ? a : d;
        else if (iKind == 1)
            d += a;
        else
            d += a * a;
    }
    *pdNorm = iKind == 2 ? std::sqrt(d) : d;
    return 0;
}

extern "C" int hxMtxToColMajor(int32_t nRow, int32_t nCol, double* adMatrix)
{
    return st_Reorder(nRow, nCol, adMatrix, true);
}

extern "C" int hxMtxFromColMajor(int32_t nRow, int32_t nCol, double* adMatrix)
{
    return st_Reorder(nRow, nCol, adMatrix, false);
}

// Scaled pivoting compares each candidate against the largest element of its
// own row, so a row multiplied by a large factor does not win by size alone.
extern "C" int hxMtxLUD(double dTol, int32_t n, double* adA, int32_t* aiOrder, double* pdDet)
{
    if (n < 1 || adA == nullptr || aiOrder == nullptr || pdDet == nullptr)
        return 1;
    *pdDet = 0.0;
    WorkArray<double> zInvScale;
    if (!zInvScale.Alloc(static_cast<size_t>(n)))
        return 8;
    // Sets the identity order and the reciprocal of each row's largest element. A zero row, or one
    // wholly below dTol, stops here with the determinant still 0, before 1 / s could divide by
    // zero.
    for (int32_t i = 0; i < n; ++i) {
        aiOrder[i] = i;
        double s = 0.0;
        for (int32_t j = 0; j < n; ++j) {
            const double a = std::fabs(adA[static_cast<size_t>(i) * n + j]);
            s = a > s ? a : s;
        }
        if (s < dTol || s == 0.0)
            return 9;
        zInvScale[i] = 1.0 / s;
    }
    double d = 1.0;
    // With rows (1, 2) and (3, 4) the scaled candidates in column 0 are 0.5 and 0.75, so the
    // second row leads: order {1, 0}, d = -3. The multiplier 1/3 replaces the 1, the 2 becomes 2 -
    // 4/3 = 2/3, and d ends at -3 * 2/3 = -2.
    for (int32_t k = 0; k < n; ++k) {
        int32_t iBest = k;
        double dBest = -1.0;
        for (int32_t i = k; i < n; ++i) {
            const int32_t r = aiOrder[i];
            const double q = std::fabs(adA[static_cast<size_t>(r) * n + k]) * zInvScale[r];
            if (q > dBest) {
                dBest = q;
                iBest = i;
            }
        }
        // Only the order entries are exchanged; d changes sign because each row exchange negates
        // the determinant.
        if (iBest != k) {
            const int32_t iTmp = aiOrder[k];
            aiOrder[k] = aiOrder[iBest];
            aiOrder[iBest] = iTmp;
            d = -d;
        }
        const double* adPivotRow = adA + static_cast<size_t>(aiOrder[k]) * n;
        const double p = adPivotRow[k];
        d *= p;
        *pdDet = d;
        // The raw pivot is compared, not its scaled value. On failure *pdDet holds the product up
        // to this pivot, so callers must go by the return code.
        if (std::fabs(p) < dTol || p == 0.0)
            return 9;
        for (int32_t i = k + 1; i < n; ++i) {
            double* adRow = adA + static_cast<size_t>(aiOrder[i]) * n;
            const double dM = adRow[k] / p;
            // The eliminated position stores the multiplier; the unit diagonal of L is implied and
            // not stored.
            adRow[k] = dM;
            for (int32_t j = k + 1; j < n; ++j)
                adRow[j] -= dM * adPivotRow[j];
        }
    }
    *pdDet = d;
    return 0;
}

extern "C" int hxLuDcmp(double dTol, int32_t n, double* adA, int32_t* aiPerm, double* pdSign)
{
    if (n < 1 || adA == nullptr || aiPerm == nullptr || pdSign == nullptr)
        return 1;
    const size_t nn = st_Size(n, n);
    // Factoring a copy keeps adA unchanged on every failure; aiPerm may already be written by
    // then.
    WorkArray<double> zLU;
    if (!zLU.Alloc(nn))
        return 8;
    std::memcpy(zLU.Get(), adA, nn * sizeof(double));
    double dDet = 0.0;
    const int iRc = hxMtxLUD(dTol, n, zLU.Get(), aiPerm, &dDet);
    if (iRc != 0)
        return iRc;
    // Parity of the row order by following its cycles.
    WorkArray<unsigned char> zSeen;
    if (!zSeen.Alloc(static_cast<size_t>(n)))
        return 8;
    double dSign = 1.0;
    for (int32_t i = 0; i < n; ++i) {
        if (zSeen[i])
            continue;
        int32_t iLen = 0;
        // A cycle of length L takes L - 1 exchanges, so only even lengths flip the sign. Order {1,
        // 0, 2} has cycles of length 2 and 1, giving -1. The walk needs zSeen to start zeroed and
        // aiPerm to be a permutation, which the LU step ensures by only swapping entries.
        for (int32_t j = i; !zSeen[j]; j = aiPerm[j]) {
            zSeen[j] = 1;
            ++iLen;
        }
        if (iLen % 2 == 0)
            dSign = -dSign;
    }
    // Rows are gathered from the work copy, so writing row k cannot destroy a row still to be
    // moved.
    for (int32_t k = 0; k < n; ++k)
        std::memcpy(adA + st_Size(k, n), zLU.Get() + st_Size(aiPerm[k], n), static_cast<size_t>(n) * sizeof(double));
    *pdSign = dSign;
    return 0;
}

extern "C" double hxMtxDet(double dTol, int32_t n, const double* adA)
{
    if (adA == nullptr || n < 1)
        return 0.0;
    WorkArray<double> zWork;
    WorkArray<int32_t> zOrder;
    if (!zWork.Alloc(st_Size(n, n)) || !zOrder.Alloc(static_cast<size_t>(n)))
        return 0.0;
    if (hxMtxCpy(n, n, adA, zWork.Get()) != 0)
        return 0.0;
    double dDet = 0.0;
    // A failed factorisation may leave a partial product in dDet, so the failure path returns a
    // literal 0 instead.
    if (hxMtxLUD(dTol < 1e-15 ? 1e-15 : dTol, n, zWork.Get(), zOrder.Get(), &dDet) != 0)
        return 0.0;
    return dDet;
}

extern "C" int hxMtxInv2(double dTol, const double* adA, double* adInv)
{
    if (adA == nullptr || adInv == nullptr)
        return 1;
    // All four elements are read before any is written, so adInv may be adA. Rows (4, 7) and (2,
    // 6) have determinant 10 and inverse rows (0.6, -0.7) and (-0.2, 0.4).
    const double a00 = adA[0], a01 = adA[1], a10 = adA[2], a11 = adA[3];
    const double dDet = a00 * a11 - a01 * a10;
    if (std::fabs(dDet) < dTol || dDet == 0.0)
        return 9;
    adInv[0] = a11 / dDet;
    adInv[1] = -a01 / dDet;
    adInv[2] = -a10 / dDet;
    adInv[3] = a00 / dDet;
    return 0;
}

extern "C" int hxMtxInvN(double dTol, int32_t n, const double* adA, double* adInv)
{
    if (n < 1 || adA == nullptr || adInv == nullptr)
        return 1;
    const size_t nn = st_Size(n, n);
    WorkArray<double> zLU;
    WorkArray<double> zWork;
    WorkArray<int32_t> zOrder;
    if (!zLU.Alloc(nn) || !zWork.Alloc(2 * static_cast<size_t>(n)) || !zOrder.Alloc(static_cast<size_t>(n)))
        return 8;
    std::memcpy(zLU.Get(), adA, nn * sizeof(double));
    double dDet = 0.0;
    const int iRc = hxMtxLUD(dTol, n, zLU.Get(), zOrder.Get(), &dDet);
    if (iRc != 0)
        return iRc;
    // The whole product is held to the tolerance too, not just each pivot: a diagonal matrix of
    // 0.1 and 0.1 with dTol 0.05 passes pivot by pivot, but its determinant 0.01 is refused.
    if (std::fabs(dDet) < dTol)
        return 9;
    const double* adLU = zLU.Get();
    double* adY = zWork.Get();
    double* adX = adY + n;
    // Each pass solves A x = e_c for one column of the inverse, with the forward result in the
    // first half of zWork and the solution in the second.
    for (int32_t c = 0; c < n; ++c) {
        for (int32_t k = 0; k < n; ++k) {
            const double* adRow = adLU + static_cast<size_t>(zOrder[k]) * n;
            // Row k of the factors is stored row zOrder[k], so the unit vector has to be read in
            // the same order.
            double v = zOrder[k] == c ? 1.0 : 0.0;
            for (int32_t j = 0; j < k; ++j)
                v -= adRow[j] * adY[j];
            adY[k] = v;
        }
        for (int32_t k = n - 1; k >= 0; --k) {
            const double* adRow = adLU + static_cast<size_t>(zOrder[k]) * n;
            double v = adY[k];
            for (int32_t j = k + 1; j < n; ++j)
                v -= adRow[j] * adX[j];
            adX[k] = v / adRow[k];
        }
        for (int32_t k = 0; k < n; ++k)
            adInv[static_cast<size_t>(k) * n + c] = adX[k];
    }
    return 0;
}

extern "C" int hxMtxInv(double dTol, int32_t n, const double* adA, double* adInv)
{
    if (n < 1 || adA == nullptr || adInv == nullptr)
        return 1;
    const double t = dTol > 1e-15 ? dTol : 1e-15;
    if (n == 2)
        return hxMtxInv2(t, adA, adInv);
    return hxMtxInvN(t, n, adA, adInv);
}

extern "C" int hxLEqLUSubst(int32_t n, int32_t m, const double* adLU, double* adB, double* adX)
{
    if (n < 1 || m < 1 || adLU == nullptr || adB == nullptr || adX == nullptr)
        return 1;
    // Checking the whole diagonal before the first write means code 10 leaves adB and adX
    // untouched.
    for (int32_t i = 0; i < n; ++i) {
        if (std::fabs(adLU[static_cast<size_t>(i) * n + i]) < 1e-15)
            return 10;
    }
    for (int32_t c = 0; c < m; ++c) {
        // Both sweeps run in place and read only rows already finished. With factor rows (2, 1)
        // and (0.5, 3) and right side 4, 5, the forward sweep gives 4 and 5 - 0.5 * 4 = 3; the
        // backward one gives 3 / 3 = 1, then (4 - 1) / 2 = 1.5.
        for (int32_t i = 0; i < n; ++i) {
            const double* adRow = adLU + static_cast<size_t>(i) * n;
            double v = adB[static_cast<size_t>(i) * m + c];
            for (int32_t k = 0; k < i; ++k)
                v -= adRow[k] * adB[static_cast<size_t>(k) * m + c];
            adB[static_cast<size_t>(i) * m + c] = v;
        }
        for (int32_t i = n - 1; i >= 0; --i) {
            const double* adRow = adLU + static_cast<size_t>(i) * n;
            double v = adB[static_cast<size_t>(i) * m + c];
            for (int32_t k = i + 1; k < n; ++k)
                v -= adRow[k] * adB[static_cast<size_t>(k) * m + c];
            v /= adRow[i];
            adB[static_cast<size_t>(i) * m + c] = v;
            adX[static_cast<size_t>(i) * m + c] = v;
        }
    }
    return 0;
}

// Refinement stops on a componentwise backward-error test: the residual of
// each entry against the rounding that the row's own terms can produce.
extern "C" int hxLEqRefine(int32_t n, int32_t m, const double* adA, const double* adLU, const double* adB,
                           double* adX)
{
    if (n < 1 || m < 1 || adA == nullptr || adLU == nullptr || adB == nullptr || adX == nullptr)
        return 1;
    const size_t nb = st_Size(n, m);
    WorkArray<double> zR;
    WorkArray<double> zD;
    if (!zR.Alloc(nb))
        return 11;
    if (!zD.Alloc(nb))
        return 12;
    const double dEps = std::ldexp(1.0, -52);
    // Starting from zero makes the first residual B itself, so the first pass is the plain
    // solution and later passes add corrections. Rows of adA, adLU and adB must share one order.
    std::memset(adX, 0, nb * sizeof(double));
    std::memcpy(zR.Get(), adB, nb * sizeof(double));
    for (int iIter = 0; iIter < 100; ++iIter) {
        // Substitution overwrites zR, so the residual is rebuilt below from the unchanged adA and
        // adB.
        if (hxLEqLUSubst(n, m, adLU, zR.Get(), zD.Get()) != 0)
            return 21;
        for (size_t k = 0; k < nb; ++k)
            adX[k] += zD[k];
        for (int32_t i = 0; i < n; ++i) {
            const double* adRow = adA + static_cast<size_t>(i) * n;
            for (int32_t c = 0; c < m; ++c) {
                double v = adB[static_cast<size_t>(i) * m + c];
                for (int32_t k = 0; k < n; ++k)
                    v -= adRow[k] * adX[static_cast<size_t>(k) * m + c];
                zR[static_cast<size_t>(i) * m + c] = v;
            }
        }
        bool bPass = true;
        for (int32_t c = 0; c < m && bPass; ++c) {
            for (int32_t k = 0; k < n; ++k) {
                const double* adRow = adA + static_cast<size_t>(k) * n;
                int nCount = 0;
                double dS = 0.0;
                for (int32_t l = 0; l < n; ++l) {
                    if (std::fabs(adRow[l]) > 1e-15) {
                        ++nCount;
                        dS += std::fabs(adRow[l]) * std::fabs(adX[static_cast<size_t>(l) * m + c]);
                    }
                }
                const size_t iEntry = static_cast<size_t>(k) * m + c;
                // For a row with three counted elements, |b| = 6 and dS = 6, the limit is 4.1 *
                // 2.2e-16 * 12, about 1.1e-14. One failing entry is enough for another pass.
                if (std::fabs(zR[iEntry]) > (nCount + 1.1) * dEps * (std::fabs(adB[iEntry]) + dS)) {
                    bPass = false;
                    break;
                }
            }
        }
        if (bPass)
            return 0;
    }
    // After 100 passes adX keeps the last estimate although the code reports failure.
    return -1;
}

extern "C" int hxLEqGauss(int32_t n, int32_t m, const double* adA, const double* adB, double* adX)
{
    if (n < 1 || m < 1 || adA == nullptr || adB == nullptr || adX == nullptr)
        return 1;
    const size_t nn = st_Size(n, n);
    const size_t nb = st_Size(n, m);
    WorkArray<int32_t> zOrder;
    WorkArray<double> zB;
    WorkArray<double> zA;
    WorkArray<double> zLU;
    WorkArray<double> zLUOrdered;
    if (!zOrder.Alloc(static_cast<size_t>(n)))
        return 11;
    if (!zB.Alloc(nb))
        return 12;
    if (!zA.Alloc(nn))
        return 13;
    if (!zLU.Alloc(nn))
        return 14;
    if (!zLUOrdered.Alloc(nn))
        return 15;
    if (hxMtxCpy(n, n, adA, zLU.Get()) != 0)
        return 21;
    double dDet = 0.0;
    if (hxMtxLUD(1e-15, n, zLU.Get(), zOrder.Get(), &dDet) != 0)
        return 31;
    // The factors belong to the reordered rows, so A and B have to follow the same order, or the
    // residuals would come from different equations. Only equations are exchanged, not unknowns,
    // so adX needs no reordering afterwards.
    for (int32_t i = 0; i < n; ++i) {
        const size_t iSrc = static_cast<size_t>(zOrder[i]);
        std::memcpy(zA.Get() + static_cast<size_t>(i) * n, adA + iSrc * n, n * sizeof(double));
        std::memcpy(zLUOrdered.Get() + static_cast<size_t>(i) * n, zLU.Get() + iSrc * n, n * sizeof(double));
        std::memcpy(zB.Get() + static_cast<size_t>(i) * m, adB + iSrc * m, m * sizeof(double));
    }
    if (hxLEqRefine(n, m, zA.Get(), zLUOrdered.Get(), zB.Get(), adX) != 0)
        return 41;
    return 0;
}

extern "C" int hxSolveLEqGauss(int32_t n, int32_t m, double* adA, double* adB)
{
    // The reorder step accepts zero sizes and rejects null, so only n and m need a test of their
    // own here.
    if (n < 1 || hxMtxToColMajor(n, n, adA) != 0)
        return 1;
    if (m < 1 || hxMtxToColMajor(n, m, adB) != 0)
        return 2;
    WorkArray<int> zPivot;
    if (!zPivot.Alloc(static_cast<size_t>(n))) {
        hxMtxFromColMajor(n, m, adB);
        return 8;
    }
    const int nN = n;
    const int nRhs = m;
    int iInfo = 0;
    // Both leading dimensions are n, as A and B have n rows each in column-major order. On success
    // B holds the solution and A its factors, which stay column-major.
    dgesv_(&nN, &nRhs, adA, &nN, zPivot.Get(), adB, &nN, &iInfo);
    if (iInfo != 0) {
        // A positive iInfo means an exactly zero pivot; dgesv then computes no solution, so
        // turning B back restores the caller's values.
        hxMtxFromColMajor(n, m, adB);
        return 10;
    }
    if (hxMtxFromColMajor(n, m, adB) != 0)
        return 3;
    return 0;
}
