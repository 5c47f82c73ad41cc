/*
 * Spreads sample parameters over a curve, with the same number in each interval between
 * neighbouring knots and one more at the very end. The knots come from gr_GetNbcKnots and are
 * freed on all paths. The arrays are handed over only after everything has succeeded; from then on
 * the caller owns them. One routine does the work, and the public function calls it without asking
 * for span indices.
 */
#include "gr_geometry/routines/evaluation/gr_SamplePointsOnCurve.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"

#include <cstdint>

namespace {

const char* const s_acFile = "gr_geometry/gr_SamplePointsOnCurve";

} // namespace

int st_SamplePointsOnCurve(double dKnotTol, const NW_CURVE* pzCurve, int nPerSpan, int32_t* pnCount,
                           double** ppdParam, int32_t** ppiSpan)
{
    const char* const acName = "st_SamplePointsOnCurve";
    // Both array pointers are cleared before any check, so after a failure the caller finds null
    // in them.
    if (ppiSpan != nullptr)
        *ppiSpan = nullptr;
    if (ppdParam != nullptr)
        *ppdParam = nullptr;
    if (pnCount == nullptr || ppdParam == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    *pnCount = 0;
    if (nPerSpan < 1) {
        gr_ErrorPush(acName, 2, "illegal sample count", s_acFile, __LINE__);
        return 2;
    }
    int32_t nKnot = 0;
    double* adKnot = nullptr;
    // An empty knot list counts as a failure even with return code 0, because the last knot is
    // read below.
    if (const int iRc = gr_GetNbcKnots(dKnotTol, pzCurve, &nKnot, &adKnot); iRc != 0 || nKnot < 1) {
        ts_free(reinterpret_cast<void**>(&adKnot));
        gr_ErrorPush(acName, iRc, "gr_GetNbcKnots", s_acFile, __LINE__);
        return 3;
    }
    // Four knots with 5 samples per span give 5 * 3 + 1 = 16. The product is formed in 64 bits so
    // that the limit can be tested before narrowing.
    const int64_t nSample64 = static_cast<int64_t>(nPerSpan) * (nKnot - 1) + 1;
    if (nSample64 > INT32_MAX) {
        ts_free(reinterpret_cast<void**>(&adKnot));
        gr_ErrorPush(acName, 2, "too many samples", s_acFile, __LINE__);
        return 2;
    }
    const int32_t nSample = static_cast<int32_t>(nSample64);
    double* adParam = nullptr;
    int32_t* aiSpan = nullptr;
    if (const int iRc = ts_calloc(static_cast<size_t>(nSample), sizeof(double), reinterpret_cast<void**>(&adParam))) {
        ts_free(reinterpret_cast<void**>(&adKnot));
        gr_ErrorPush(acName, iRc, "ts_calloc ", s_acFile, __LINE__);
        return 11;
    }
    if (ppiSpan != nullptr) {
        if (const int iRc =
                ts_calloc(static_cast<size_t>(nSample), sizeof(int32_t), reinterpret_cast<void**>(&aiSpan))) {
            ts_free(reinterpret_cast<void**>(&adKnot));
            ts_free(reinterpret_cast<void**>(&adParam));
            gr_ErrorPush(acName, iRc, "ts_calloc ", s_acFile, __LINE__);
            return 12;
        }
    }
    int32_t m = 0;
    // A span includes its start but not its end, so an inner knot is sampled once, as the start of
    // the next span.
    for (int32_t i = 0; i + 1 < nKnot; ++i) {
        const double dStep = (adKnot[i + 1] - adKnot[i]) / nPerSpan;
        double t = adKnot[i];
        for (int j = 0; j < nPerSpan; ++j) {
            adParam[m] = t;
            if (aiSpan != nullptr)
                aiSpan[m] = i;
            ++m;
            t += dStep;
        }
    }
    // The end is copied from the knot itself, free of the rounding that adding up dStep brings.
    adParam[m] = adKnot[nKnot - 1];
    // The end sample has no span starting at it and is counted to the last one: index 2 for four
    // knots, 0 for a single knot.
    if (aiSpan != nullptr)
        aiSpan[m] = nKnot >= 2 ? nKnot - 2 : 0;
    ts_free(reinterpret_cast<void**>(&adKnot));
    *pnCount = nSample;
    *ppdParam = adParam;
    if (ppiSpan != nullptr)
        *ppiSpan = aiSpan;
    return 0;
}

int gr_SamplePointsOnCurve(double dKnotTol, const NW_CURVE* pzCurve, int nPerSpan, int32_t* pnCount,
                           double** ppdParam)
{
    return st_SamplePointsOnCurve(dKnotTol, pzCurve, nPerSpan, pnCount, ppdParam, nullptr);
}
