/*
 * Finds the largest curvature by sampling in two passes that share one Search record. The coarse
 * pass must run first: it walks all knot spans and leaves the best value together with the samples
 * on either side of it. The second pass divides that bracket more finely and can only raise the
 * value. The result is therefore the best sample, not an exact maximum; lines are answered without
 * sampling.
 */
#include "gr_geometry/extension_vertex/gr_CalcNbcMaxCurvature.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "gr_geometry/routines/intersection/gr_CalcNbfMaxCurvature.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>

namespace {

int st_IsLine(const NW_CURVE* pzCurve, bool* pbLine)
{
    int iType = -1, nCpt = 0;
    if (ac_GetNbcType(pzCurve, &iType) != 0)
        return GR_FAIL("st_IsLine", 11, "ac_GetNbcType");
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        return GR_FAIL("st_IsLine", 12, "ac_GetNbcNumCpt");
    *pbLine = iType == 1 || nCpt == 2;
    return 0;
}

// dMax starts below any curvature, so the first sample is taken even when it is 0. dLow and dHigh
// bracket dAt.
struct Search {
    double dMax = -1.0, dAt = 0.0, dLow = 0.0, dHigh = 0.0;
};

int st_GuessFromSamplePoint(const double adTol[3], const NW_CURVE* pzCurve, Search* pz)
{
    const char* const acName = "st_GuessFromSamplePoint";
    int iOrder = 0, iRat = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        return GR_FAIL(acName, 11, "nwGetInt");
    if (ac_GetNbcRational(pzCurve, &iRat) != 0)
        return GR_FAIL(acName, 21, "ac_GetNbcRational");
    int32_t nKnot = 0;
    double* pdKnot = nullptr;
    if (gr_GetNbcKnots(adTol[1], pzCurve, &nKnot, &pdKnot) != 0 || nKnot < 2) {
        ts_free(reinterpret_cast<void**>(&pdKnot));
        return GR_FAIL(acName, 12, "gr_GetNbcKnots");
    }
    const int d = iRat == 1 ? 3 * iOrder : iOrder;
    const double dEnd = pdKnot[nKnot - 1];
    double dPrev = pdKnot[0];
    bool bNextIsHigh = false;
    int iRc = 0;
    for (int s = 0; s + 1 < nKnot && iRc == 0; ++s) {
        // Each span leaves out its end, which the next span samples as its start; only the last
        // span adds it. Order 3 on a single span [0, 1] samples 0, 1/3, 2/3 and 1.
        const int nHere = s + 2 == nKnot ? d + 1 : d;
        for (int j = 0; j < nHere; ++j) {
            const double t = std::min(dEnd, pdKnot[s] + (pdKnot[s + 1] - pdKnot[s]) * j / d);
            double k = 0.0;
            if (gr_CalcNbcCurvature(adTol, pzCurve, t, nullptr, nullptr, nullptr, &k) != 0) {
                iRc = GR_FAIL(acName, 21, "gm_CalcNbcCurvature");
                break;
            }
            // Closes the bracket one sample after a new maximum. This must precede the comparison
            // below, or a new maximum would close its own bracket at once.
            if (bNextIsHigh) {
                pz->dHigh = t;
                bNextIsHigh = false;
            }
            if (k > pz->dMax) {
                pz->dMax = k;
                pz->dAt = t;
                pz->dLow = s == 0 && j == 0 ? t : dPrev;
                // Holds if no further sample follows, as when the maximum is at the curve's end.
                pz->dHigh = dEnd;
                bNextIsHigh = true;
            }
            dPrev = t;
        }
    }
    ts_free(reinterpret_cast<void**>(&pdKnot));
    return iRc;
}

int st_RefineMaxCurvature(const double adTol[3], const NW_CURVE* pzCurve, Search* pz)
{
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0 || iOrder < 1)
        return GR_FAIL("st_RefineMaxCurvature", 1, "ac_GetNbcOrder");
    // The upper end is left out because it was already sampled. For y = x^2 on [0, 1] with order
    // 3, the bracket 0 to 2/3 is cut into steps of 1/9, and the sample at 4/9 gives about 1.86
    // against the true 2 at 1/2.
    const int n = 2 * iOrder;
    const double dStep = (pz->dHigh - pz->dLow) / n;
    for (int j = 0; j < n; ++j) {
        const double t = pz->dLow + dStep * j;
        double k = 0.0;
        if (gr_CalcNbcCurvature(adTol, pzCurve, t, nullptr, nullptr, nullptr, &k) != 0)
            return GR_FAIL("st_RefineMaxCurvature", 21, "gm_CalcNbcCurvature");
        if (k > pz->dMax) {
            pz->dMax = k;
            pz->dAt = t;
        }
    }
    return 0;
}

} // namespace

int gr_CalcNbcMaxCurvature(const double adTol[3], const NW_CURVE* pzCurve, double /*dBound*/, double* pdMax,
                           double* pdParam)
{
    const char* const acName = "gr_CalcNbcMaxCurvature";
    if (adTol == nullptr || pzCurve == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    bool bLine = false;
    if (st_IsLine(pzCurve, &bLine) != 0)
        return GR_FAIL(acName, 1, "st_IsLine");
    if (bLine) {
        double t = 0.0;
        if (ac_GetNbcStartParam(pzCurve, &t) != 0) {
            // A missing start parameter does not fail the call: the curvature is 0 all along a
            // line, so 0 is reported as the parameter instead.
            ts_ErrorClear(acName, 0, "ac_GetNbcStartParam", __FILE__, __LINE__);
            t = 0.0;
        }
        if (pdMax != nullptr)
            *pdMax = 0.0;
        if (pdParam != nullptr)
            *pdParam = t;
        return 0;
    }
    Search z;
    if (st_GuessFromSamplePoint(adTol, pzCurve, &z) != 0)
        return GR_FAIL(acName, 11, "st_GuessFromSamplePoint");
    if (st_RefineMaxCurvature(adTol, pzCurve, &z) != 0)
        return GR_FAIL(acName, 12, "st_RefineMaxCurvature");
    if (pdMax != nullptr)
        *pdMax = z.dMax;
    if (pdParam != nullptr)
        *pdParam = z.dAt;
    return 0;
}
