/*
 * Walks one direction of a surface's knots from index order - 1 to the control point count and
 * merges those within dTol into entries with a multiplicity. Two arrays grow side by side under
 * one entry count; at the end each goes to the caller, or is freed if no output was given for it.
 * gr_GetNbfKnots is the same walk without multiplicities.
 */
#include "gr_geometry/routines/evaluation/gr_GetNbfKnots2.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/ac/ac_surface.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_GetNbfKnots";

} // namespace

int gr_GetNbfKnots2(double dTol, const NF_SURFACE* pzSurface, int iUV, int32_t* pnCount, double** ppdValue,
                    int32_t** ppiMult)
{
    const char* const acName = "gr_GetNbfKnots2";
    if (ppdValue != nullptr)
        *ppdValue = nullptr;
    if (ppiMult != nullptr)
        *ppiMult = nullptr;
    if (pnCount == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    *pnCount = 0;
    int k = 0, n = 0;
    if (const int iRc = ac_GetNbfOrder(pzSurface, iUV, &k)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfOrder", s_acFile, __LINE__);
        return 11;
    }
    if (const int iRc = ac_GetNbfNumCpt(pzSurface, iUV, &n); iRc != 0 || k < 1 || n < k) {
        gr_ErrorPush(acName, iRc != 0 ? iRc : 12, "ac_GetNbfNumCpt", s_acFile, __LINE__);
        return 12;
    }
    double* adValue = nullptr;
    int32_t* aiMult = nullptr;
    // The arrays are still local at this stage, so releasing them leaves the caller's pointers at
    // the null set on entry.
    const auto Fail = [&](int iCode, int iRc, const char* acCallee, int iLine) {
        gr_ErrorPush(acName, iRc, acCallee, s_acFile, iLine);
        ts_free(reinterpret_cast<void**>(&adValue));
        ts_free(reinterpret_cast<void**>(&aiMult));
        return iCode;
    };
    // Enough room: the walk reads n - k + 2 knots and each adds at most one entry, which is no
    // more than k + n for k of 1 or more.
    const size_t nSize = static_cast<size_t>(k) + static_cast<size_t>(n);
    if (const int iRc = ts_calloc(nSize, sizeof(double), reinterpret_cast<void**>(&adValue)))
        return Fail(13, iRc, "ts_calloc", __LINE__);
    if (const int iRc = ts_calloc(nSize, sizeof(int32_t), reinterpret_cast<void**>(&aiMult)))
        return Fail(13, iRc, "ts_calloc", __LINE__);
    if (const int iRc = ac_GetNbfKnot(pzSurface, iUV, k - 1, &adValue[0]))
        return Fail(14, iRc, "ac_GetNbfKnot", __LINE__);
    aiMult[0] = 1;
    int32_t nEntry = 1;
    *pnCount = nEntry;
    for (int i = k; i <= n; ++i) {
        double t = 0.0;
        if (const int iRc = ac_GetNbfKnot(pzSurface, iUV, i, &t))
            return Fail(21, iRc, "ac_GetNbfKnot", __LINE__);
        // t is measured from the value that opened the entry, not from the knot before it: with
        // dTol 0.1, knots 0, 0.08, 0.16 give entries 0 and 0.16.
        if (t - adValue[nEntry - 1] > dTol) {
            adValue[nEntry] = t;
            aiMult[nEntry] = 1;
            ++nEntry;
        } else if (++aiMult[nEntry - 1] == k) {
            // With order 4 and knots 0, 1, 1, 1, 1, 2 in range, the fourth 1 brings the count to
            // 4; it is cut to 3 and a second entry 1 follows. The values are 0, 1, 1, 2 with
            // counts 1, 3, 1, 1.
            aiMult[nEntry - 1] = k - 1;
            adValue[nEntry] = adValue[nEntry - 1];
            aiMult[nEntry] = 1;
            ++nEntry;
        }
        *pnCount = nEntry;
    }
    if (ppdValue != nullptr)
        *ppdValue = adValue;
    else
        ts_free(reinterpret_cast<void**>(&adValue));
    if (ppiMult != nullptr)
        *ppiMult = aiMult;
    else
        ts_free(reinterpret_cast<void**>(&aiMult));
    return 0;
}

int gr_GetNbfKnots(double dTol, const NF_SURFACE* pzSurface, int iUV, int32_t* pnCount, double** ppdValue)
{
    return gr_GetNbfKnots2(dTol, pzSurface, iUV, pnCount, ppdValue, nullptr);
}
