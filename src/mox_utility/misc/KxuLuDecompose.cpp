/*
 * Factors a square row-major matrix in place into L and U, and inverts a matrix by solving one
 * linear system per result column on those factors. Rows are not moved in memory: the permutation
 * array tells which stored row stands at each elimination position, and the factoring and
 * substitution loops both reach rows through it. InvertMatrix factors a private copy and reads the
 * determinant as a second singularity test. The return codes differ: singular is 1 from
 * LuDecompose but 2 from InvertMatrix, and out of memory is the reverse.
 */
#include "mox_utility/misc/KxuLuDecompose.h"

#include "vecmath/hx_memory.h"

#include <cmath>
#include <cstring>

namespace {

// Frees a block from hxMemAlc on every path out.
template <class T>
class WorkArray {
public:
    WorkArray() = default;
    WorkArray(const WorkArray&) = delete;
    WorkArray& operator=(const WorkArray&) = delete;
    ~WorkArray() { hxMemFre(&m_p); }

    bool Alloc(size_t n) { return hxMemAlc(n, sizeof(T), &m_p) == 0 && m_p != nullptr; }
    T* Get() const { return static_cast<T*>(m_p); }

private:
    void* m_p = nullptr;
};

// The count is kept to 16 bits as the decomposition has always done.
bool ValidCount(int32_t n)
{
    // The bound also keeps the int32_t index i * n + j from overflowing: 32767 * 32767 is
    // 1073676289, below 2147483647.
    return n >= 0 && n <= 32767;
}

} // namespace

// On return code 1, pdDeterminant is written only if a pivot failed; a row rejected by the first
// scan leaves it as it was.
int LuDecompose(double dTolerance, int32_t n, double* adA, int32_t* aiPermutation, double* pdDeterminant)
{
    if (!ValidCount(n))
        return 1;
    if (n == 0) {
        if (pdDeterminant != nullptr)
            *pdDeterminant = 1.0;
        return 0;
    }
    if (adA == nullptr || aiPermutation == nullptr || pdDeterminant == nullptr)
        return 1;

    WorkArray<double> zScale;
    if (!zScale.Alloc(static_cast<size_t>(n)))
        return 2;
    double* adScale = zScale.Get();

    for (int32_t i = 0; i < n; ++i) {
        double dMax = 0.0;
        for (int32_t j = 0; j < n; ++j) {
            double d = std::fabs(adA[i * n + j]);
            if (d > dMax)
                dMax = d;
        }
        // Written as a negated test so that a NaN row counts as singular.
        if (!(dMax >= dTolerance))
            return 1;
        // Dividing by the row's largest magnitude lets rows of different overall size compete
        // fairly for the pivot.
        adScale[i] = 1.0 / dMax;
        aiPermutation[i] = i;
    }

    double dDet = 1.0;
    for (int32_t j = 0; j < n; ++j) {
        int32_t iPivotPos = j;
        // Starting below zero lets a column of zeros still choose a row; the strict comparison
        // keeps the earlier row on a tie.
        double dBest = -1.0;
        for (int32_t k = j; k < n; ++k) {
            int32_t iRow = aiPermutation[k];
            double d = std::fabs(adA[iRow * n + j]) * adScale[iRow];
            if (d > dBest) {
                dBest = d;
                iPivotPos = k;
            }
        }
        if (iPivotPos != j) {
            int32_t iTmp = aiPermutation[iPivotPos];
            aiPermutation[iPivotPos] = aiPermutation[j];
            aiPermutation[j] = iTmp;
            // Each row exchange flips the sign of the determinant.
            dDet = -dDet;
        }
        int32_t iPivotRow = aiPermutation[j];
        double dPivot = adA[iPivotRow * n + j];
        dDet *= dPivot;
        if (!(std::fabs(dPivot) >= dTolerance)) {
            *pdDeterminant = dDet;
            return 1;
        }
        for (int32_t k = j + 1; k < n; ++k) {
            int32_t iRow = aiPermutation[k];
            double dFactor = adA[iRow * n + j] / dPivot;
            // The multiplier goes into the slot that elimination would turn to zero, so L and U
            // share one array.
            adA[iRow * n + j] = dFactor;
            for (int32_t c = j + 1; c < n; ++c)
                adA[iRow * n + c] -= dFactor * adA[iPivotRow * n + c];
        }
    }
    *pdDeterminant = dDet;
    return 0;
}

int InvertMatrix(double dTolerance, int32_t n, const double* adSource, double* adDestination)
{
    if (!ValidCount(n))
        return 2;
    if (n == 0)
        return 0;
    if (adSource == nullptr || adDestination == nullptr)
        return 2;

    size_t nn = static_cast<size_t>(n);
    WorkArray<double> zLu;
    WorkArray<int32_t> zPerm;
    WorkArray<double> zColumn;
    if (!zLu.Alloc(nn * nn) || !zPerm.Alloc(nn) || !zColumn.Alloc(nn))
        return 1;
    double* adLu = zLu.Get();
    int32_t* aiPerm = zPerm.Get();
    double* adX = zColumn.Get();
    // Working on a copy is what allows source and destination to be the same array.
    std::memcpy(adLu, adSource, nn * nn * sizeof(double));

    double dDet = 0.0;
    int iRc = LuDecompose(dTolerance, n, adLu, aiPerm, &dDet);
    // Running out of memory is not the same as a singular matrix.
    if (iRc == 2)
        return 1;
    if (iRc != 0 || !(std::fabs(dDet) >= dTolerance))
        return 2;

    for (int32_t i = 0; i < n; ++i) {
        // Forward substitution with the unit lower factor: L y = P e_i.
        for (int32_t k = 0; k < n; ++k) {
            int32_t iRow = aiPerm[k];
            // Entry k of the permuted unit vector is 1 where position k holds stored row i.
            double dSum = (iRow == i) ? 1.0 : 0.0;
            for (int32_t m = 0; m < k; ++m)
                dSum -= adLu[iRow * n + m] * adX[m];
            adX[k] = dSum;
        }
        // Back substitution with the upper factor: U x = y.
        for (int32_t k = n - 1; k >= 0; --k) {
            // Going upwards in place works because entries after k already hold x while entry k
            // still holds y.
            int32_t iRow = aiPerm[k];
            double dSum = adX[k];
            for (int32_t m = k + 1; m < n; ++m)
                dSum -= adLu[iRow * n + m] * adX[m];
            adX[k] = dSum / adLu[iRow * n + k];
        }
        for (int32_t k = 0; k < n; ++k)
            adDestination[k * n + i] = adX[k];
    }
    return 0;
}
