/*
 * Copies the orders, counts, control points and knots of a surface into newly allocated arrays,
 * and reorders a control-point grid in place. The read-out first asks for the sizes, then
 * allocates, then fetches all doubles in one call, and publishes results only after the last step
 * has succeeded. Both transposition entry points share one routine that differs only in which
 * index is read and which is written.
 */
#include "gr_geometry/routines/intersection/gr_GetNbfGeometry.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/zb/zb_construct.h"

#include <cstring>
#include <utility>
#include <limits>

namespace {

const char* const s_acFile = "gr_geometry/gr_GetNbfGeometry";

// Works from a full copy of the grid, because writing in place would overwrite points that are
// still to be read.
int st_Transpose(const char* acName, int32_t m, int32_t n, double* adPoints, bool bToNew)
{
    // The product is formed in 64 bits, and the limit of 536870911 points keeps the count of
    // doubles within int32_t.
    if (adPoints == nullptr || m < 0 || n < 0 ||
        static_cast<int64_t>(m) * n > std::numeric_limits<int32_t>::max() / 4) {
        gr_ErrorPush(acName, 1, "illegal input", s_acFile, __LINE__);
        return 1;
    }
    const size_t nTotal = static_cast<size_t>(m) * static_cast<size_t>(n) * 4;
    if (nTotal == 0)
        return 0;
    double* adCopy = nullptr;
    if (const int iRc = ts_calloc(nTotal, sizeof(double), reinterpret_cast<void**>(&adCopy))) {
        gr_ErrorPush(acName, iRc, "ts_calloc", s_acFile, __LINE__);
        return iRc;
    }
    std::memcpy(adCopy, adPoints, nTotal * sizeof(double));
    for (int64_t i = 0; i < m; ++i) {
        for (int64_t k = 0; k < n; ++k) {
            // With m = 2 and n = 3, point (1, 0) has old index 1 and new index 3.
            const int64_t iOld = k * m + i, iNew = i * n + k;
            const double* pSrc = adCopy + 4 * (bToNew ? iOld : iNew);
            double* pDst = adPoints + 4 * (bToNew ? iNew : iOld);
            std::memcpy(pDst, pSrc, 4 * sizeof(double));
        }
    }
    ts_free(reinterpret_cast<void**>(&adCopy));
    return 0;
}

} // namespace

int gr_GetNbfGeometry(const NF_SURFACE* pzSurface, int32_t* piUOrd, int32_t* piVOrd, int32_t* pnU, int32_t* pnV,
                      int32_t* pnUKnot, int32_t* pnVKnot, double** ppdCpnt, double** ppdUKnot, double** ppdVKnot)
{
    const char* const acName = "gr_GetNbfGeometry";
    // Cleared before the argument check, so a caller may free these pointers after any failure.
    for (double** pp : {ppdCpnt, ppdUKnot, ppdVKnot})
        if (pp != nullptr)
            *pp = nullptr;
    if (pzSurface == nullptr || piUOrd == nullptr || piVOrd == nullptr || pnU == nullptr || pnV == nullptr ||
        pnUKnot == nullptr || pnVKnot == nullptr) {
        gr_ErrorPush(acName, 1, "NULL_Input", s_acFile, __LINE__);
        return 1;
    }
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, nKu = 0, nKv = 0;
    // A negative count is refused here, before the casts to size_t below would turn it into a huge
    // allocation.
    if (const int iRc = nfGetInt(pzSurface, &ku, &kv, &nu, &nv, &nKu, &nKv); iRc != 0 || nu < 0 || nv < 0) {
        gr_ErrorPush(acName, iRc, "nfGetInt", s_acFile, __LINE__);
        return 2;
    }
    double* adCpnt = nullptr;
    double* adUKnot = nullptr;
    double* adVKnot = nullptr;
    const auto FreeAll = [&]() {
        ts_free(reinterpret_cast<void**>(&adCpnt));
        ts_free(reinterpret_cast<void**>(&adUKnot));
        ts_free(reinterpret_cast<void**>(&adVKnot));
    };
    // All three arrays are allocated even when the caller wants fewer, since nfGetDbl fills them
    // together.
    if (ts_calloc(static_cast<size_t>(nu) * static_cast<size_t>(nv) * 4, sizeof(double),
                  reinterpret_cast<void**>(&adCpnt)) != 0) {
        gr_ErrorPush(acName, 3, "ts_calloc", s_acFile, __LINE__);
        return 3;
    }
    if (ts_calloc(static_cast<size_t>(nKu), sizeof(double), reinterpret_cast<void**>(&adUKnot)) != 0) {
        FreeAll();
        gr_ErrorPush(acName, 4, "ts_calloc", s_acFile, __LINE__);
        return 4;
    }
    if (ts_calloc(static_cast<size_t>(nKv), sizeof(double), reinterpret_cast<void**>(&adVKnot)) != 0) {
        FreeAll();
        gr_ErrorPush(acName, 5, "ts_calloc", s_acFile, __LINE__);
        return 5;
    }
    if (const int iRc = nfGetDbl(pzSurface, adCpnt, adUKnot, adVKnot)) {
        FreeAll();
        gr_ErrorPush(acName, iRc, "nfGetDbl", s_acFile, __LINE__);
        return 6;
    }
    *piUOrd = ku;
    *piVOrd = kv;
    *pnU = nu;
    *pnV = nv;
    *pnUKnot = nKu;
    *pnVKnot = nKv;
    // Each swap hands the array to the caller and leaves the local null, so the final FreeAll
    // releases just the arrays that were not asked for.
    if (ppdCpnt != nullptr)
        std::swap(*ppdCpnt, adCpnt);
    if (ppdUKnot != nullptr)
        std::swap(*ppdUKnot, adUKnot);
    if (ppdVKnot != nullptr)
        std::swap(*ppdVKnot, adVKnot);
    FreeAll();
    return 0;
}

int gr_TransposeNbfCpntToNew(int32_t m, int32_t n, double* adPoints)
{
    return st_Transpose("gr_TransposeNbfCpntToNew", m, n, adPoints, true);
}

int gr_TransposeNbfCpntToOld(int32_t m, int32_t n, double* adPoints)
{
    return st_Transpose("gr_TransposeNbfCpntToOld", m, n, adPoints, false);
}
