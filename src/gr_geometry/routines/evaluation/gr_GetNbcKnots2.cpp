/*
 * Condenses a curve's knot vector into distinct values with multiplicities in a single pass,
 * comparing each knot with the latest entry. The lists are built in local arrays, and one the
 * caller did not ask for is freed at the end. The count is updated along the way, so it is
 * meaningful only when 0 is returned.
 */
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_GetNbcKnots";

} // namespace

int gr_GetNbcKnots2(double dTol, const NW_CURVE* pzCurve, int32_t* pnCount, double** ppdValue, int32_t** ppiMult)
{
    const char* const acName = "gr_GetNbcKnots2";
    if (ppdValue != nullptr)
        *ppdValue = nullptr;
    if (ppiMult != nullptr)
        *ppiMult = nullptr;
    if (pnCount == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    *pnCount = 0;
    int32_t k = 0, n = 0, nKnot = 0;
    // At least one knot is needed because entry 0 is filled before the loop.
    if (const int iRc = nwGetInt(pzCurve, &k, &n, &nKnot); iRc != 0 || nKnot < 1) {
        gr_ErrorPush(acName, iRc != 0 ? iRc : 11, "nwGetInt", s_acFile, __LINE__);
        return 11;
    }
    double* adValue = nullptr;
    int32_t* aiMult = nullptr;
    // Each knot adds at most one entry, so nKnot slots are enough.
    if (const int iRc = ts_calloc(static_cast<size_t>(nKnot), sizeof(double), reinterpret_cast<void**>(&adValue))) {
        gr_ErrorPush(acName, iRc, "ts_calloc", s_acFile, __LINE__);
        return 12;
    }
    const auto Fail = [&](int iCode, int iRc, const char* acCallee, int iLine) {
        gr_ErrorPush(acName, iRc, acCallee, s_acFile, iLine);
        ts_free(reinterpret_cast<void**>(&adValue));
        ts_free(reinterpret_cast<void**>(&aiMult));
        return iCode;
    };
    if (const int iRc = ts_calloc(static_cast<size_t>(nKnot), sizeof(int32_t), reinterpret_cast<void**>(&aiMult)))
        return Fail(2, iRc, "ts_calloc", __LINE__);
    if (const int iRc = ac_GetNbcKnot(pzCurve, 0, &adValue[0]))
        return Fail(13, iRc, "ac_GetNbcKnot", __LINE__);
    aiMult[0] = 1;
    int32_t nEntry = 1;
    *pnCount = nEntry;
    for (int32_t i = 1; i < nKnot; ++i) {
        double t = 0.0;
        if (const int iRc = ac_GetNbcKnot(pzCurve, i, &t))
            return Fail(14, iRc, "ac_GetNbcKnot", __LINE__);
        // The comparison is with the entry's first value, so close knots cannot chain: with dTol
        // 1, knots 0, 0.6, 1.2 give entries 0 and 1.2. The index test below leaves out the clamped
        // ends. For order 4, n = 8 and 0.5 at indices 4 to 7, the count reaches 4 at i = 7 and
        // splits into 3 and 1.
        if (t - adValue[nEntry - 1] > dTol) {
            adValue[nEntry] = t;
            aiMult[nEntry] = 1;
            ++nEntry;
        } else if (++aiMult[nEntry - 1] == k && i >= k && i <= n) {
            // A break knot: the curve may not be continuous across it.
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

int gr_GetNbcKnots(double dTol, const NW_CURVE* pzCurve, int32_t* pnCount, double** ppdValue)
{
    return gr_GetNbcKnots2(dTol, pzCurve, pnCount, ppdValue, nullptr);
}
