/*
 * Turns the knot vector of a surface direction into a rising list of sample parameters, and
 * refines a surface by inserting such lists as knots. The public sampler reads sizes, range and
 * pole flags, then runs one shared helper per requested direction; the helper pushes its own
 * errors. The refinement inserts the u samples into the given surface and the v samples into that
 * intermediate result, so the second step depends on the first.
 */
#include "gr_geometry/routines/intersection/gr_SamplePointsOnSurface.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

const char* const s_acFile = "gr_geometry/gr_SamplePointsOnSurface";

// One direction: nKnot knots of order nOrd, range [dT0, dT1], pole flag
// iPole (1 start, 2 end, 3 both).
int st_SampleDirection(const double adTol[3], const NF_SURFACE* pzSurface, int iUV, int nOrd, int nKnot, double dT0,
                       double dT1, int iPole, int nPer, int32_t* pnCount, double** ppdList)
{
    const char* const acName = "gr_SamplePointsOnSurface";
    const double dTol = adTol[1];
    // Upper bound for the list: all nKnot - 1 gaps taken as pole spans, plus the closing knot.
    // With nPer 4 and 9 knots that is 4 * 3 * 8 + 1 = 97. The 64-bit value lets the test below
    // refuse a count too large for *pnCount.
    const int64_t nMax = static_cast<int64_t>(nPer) * 3 * (static_cast<int64_t>(nKnot) - 1) + 1;
    if (nPer < 1 || nKnot < 2 || nMax > std::numeric_limits<int32_t>::max()) {
        gr_ErrorPush(acName, 1, "invalid sample density", s_acFile, __LINE__);
        return 1;
    }
    double* adKnot = nullptr;
    double* adList = nullptr;
    if (ts_calloc(static_cast<size_t>(nKnot), sizeof(double), reinterpret_cast<void**>(&adKnot)) != 0 ||
        ts_calloc(static_cast<size_t>(nMax), sizeof(double), reinterpret_cast<void**>(&adList)) != 0) {
        ts_free(reinterpret_cast<void**>(&adKnot));
        gr_ErrorPush(acName, 2, "Memory allocation error.  ", s_acFile, __LINE__);
        return 2;
    }
    for (int i = 0; i < nKnot; ++i) {
        if (const int iRc = ac_GetNbfKnot(pzSurface, iUV, i, &adKnot[i])) {
            ts_free(reinterpret_cast<void**>(&adKnot));
            ts_free(reinterpret_cast<void**>(&adList));
            gr_ErrorPush(acName, iRc, "ac_GetNbfKnot", s_acFile, __LINE__);
            return iRc;
        }
    }
    (void)nOrd;
    const bool bPoleStart = iPole == 1 || iPole == 3;
    const bool bPoleEnd = iPole == 2 || iPole == 3;
    int64_t m = 0;
    int s = 0;
    // Each round handles one span, from knot s to the next distinct knot j. For 0, 0, 0, 0, 0.5,
    // 1, 1, 1, 1 the pairs (s, j) are (0, 4) and (4, 5); then s = 5 finds no further knot and
    // closes the list with 1.
    while (true) {
        int j = s + 1;
        // The gap is measured from s and not from the previous knot, so a chain of tiny gaps still
        // ends the span once their sum exceeds the tolerance.
        while (j < nKnot && !(adKnot[j] - adKnot[s] > dTol))
            ++j;
        if (j >= nKnot) {
            adList[m++] = adKnot[s];
            break;
        }
        int nS = nPer;
        // A span that touches poles at both ends is still tripled only once.
        if ((bPoleStart && std::fabs(adKnot[s] - dT0) <= dTol) || (bPoleEnd && std::fabs(adKnot[j] - dT1) <= dTol))
            nS = 3 * nPer;
        const double dStep = (adKnot[j] - adKnot[s]) / nS;
        // t restarts from the stored knot in each span, so rounding from the repeated additions
        // does not carry over. The end of the span is left out because the next round, or the
        // closing branch, adds it.
        double t = adKnot[s];
        // The test against nMax - 1 keeps the last slot free for the closing knot.
        for (int k = 0; k < nS && m < nMax - 1; ++k) {
            adList[m++] = t;
            t += dStep;
        }
        s = j;
    }
    ts_free(reinterpret_cast<void**>(&adKnot));
    *pnCount = static_cast<int32_t>(m);
    if (ppdList != nullptr)
        *ppdList = adList;
    else
        ts_free(reinterpret_cast<void**>(&adList));
    return 0;
}

} // namespace

int gr_SamplePointsOnSurface(const double adTol[3], NF_SURFACE* pzSurface, int iPoleMode, int nPerSpanU,
                             int nPerSpanV, int32_t* pnU, double** ppdU, int32_t* pnV, double** ppdV)
{
    const char* const acName = "gr_SamplePointsOnSurface";
    // Outputs are cleared before any check, so an error return leaves zero counts and null lists.
    if (pnU != nullptr)
        *pnU = 0;
    if (ppdU != nullptr)
        *ppdU = nullptr;
    if (pnV != nullptr)
        *pnV = 0;
    if (ppdV != nullptr)
        *ppdV = nullptr;
    if (adTol == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, nKu = 0, nKv = 0;
    if (const int iRc = nfGetInt(pzSurface, &ku, &kv, &nu, &nv, &nKu, &nKv)) {
        gr_ErrorPush(acName, iRc, "nfGetInt", s_acFile, __LINE__);
        return iRc;
    }
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gr_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1)) {
        gr_ErrorPush(acName, iRc, "gr_GetSurfParamRange", s_acFile, __LINE__);
        return iRc;
    }
    int iPoleU = 0, iPoleV = 0;
    if (const int iRc = gr_CheckNbfPole2(adTol, pzSurface, iPoleMode, &iPoleU, &iPoleV)) {
        gr_ErrorPush(acName, iRc, "gr_CheckNbfPole2", s_acFile, __LINE__);
        return iRc;
    }
    // A stored flag outside the codes would be read as some pole layout.
    if (iPoleU < -1 || iPoleU > 3 || iPoleV < -1 || iPoleV > 3) {
        gr_ErrorPush(acName, 1, "invalid pole flag", s_acFile, __LINE__);
        return 1;
    }
    int32_t nSu = 0, nSv = 0;
    double* adU = nullptr;
    if (pnU != nullptr) {
        // The u list goes to a local first: if v fails afterwards it is freed here, and the
        // caller's u outputs stay cleared.
        if (const int iRc = st_SampleDirection(adTol, pzSurface, 0, ku, nKu, u0, u1, iPoleU, nPerSpanU, &nSu, &adU))
            return iRc;
    }
    if (pnV != nullptr) {
        if (const int iRc =
                st_SampleDirection(adTol, pzSurface, 1, kv, nKv, v0, v1, iPoleV, nPerSpanV, &nSv, ppdV)) {
            ts_free(reinterpret_cast<void**>(&adU));
            return iRc;
        }
        *pnV = nSv;
    }
    if (pnU != nullptr) {
        *pnU = nSu;
        if (ppdU != nullptr)
            *ppdU = adU;
        else
            ts_free(reinterpret_cast<void**>(&adU));
    }
    return 0;
}

int gm_IncreaseControlPointsOfSurface(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzNew)
{
    const char* const acName = "gm_IncreaseControlPointsOfSurface";
    if (ppzNew != nullptr)
        *ppzNew = nullptr;
    if (adTol == nullptr || pzSurface == nullptr || ppzNew == nullptr) {
        gr_ErrorPush(acName, 1, "null pointer", s_acFile, __LINE__);
        return 1;
    }
    int32_t ku = 0, kv = 0;
    // From here on the callee's own code goes into the error report, while the return value tells
    // which step failed.
    if (const int iRc = nfGetInt(pzSurface, &ku, &kv, nullptr, nullptr, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "nfGetInt", s_acFile, __LINE__);
        return 2;
    }
    int iRatU = 0, iRatV = 0;
    if (const int iRc = ac_GetNbfRational(pzSurface, 0, &iRatU)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfRational", s_acFile, __LINE__);
        return 3;
    }
    if (const int iRc = ac_GetNbfRational(pzSurface, 1, &iRatV)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfRational", s_acFile, __LINE__);
        return 4;
    }
    int32_t nU = 0, nV = 0;
    double* adU = nullptr;
    double* adV = nullptr;
    // Order 4 gives 4 steps per span, or 8 in a direction whose rational flag is 1.
    if (const int iRc = gr_SamplePointsOnSurface(adTol, pzSurface, 0, iRatU == 1 ? 2 * ku : ku,
                                                 iRatV == 1 ? 2 * kv : kv, &nU, &adU, &nV, &adV)) {
        gr_ErrorPush(acName, iRc, "gr_SamplePointsOnSurface", s_acFile, __LINE__);
        return 5;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NF_SURFACE* pzFirst = nullptr;
    NF_SURFACE* pzSecond = nullptr;
    int iResult = 0;
    // Positive codes are failures and are pushed; negative ones mean the insertion was declined,
    // so gr_ErrorClear is called instead and the result is negative. The v insertion runs only
    // after the u insertion returned 0, since it works on pzFirst.
    if (const int iRc = nfInsNtsToBreak(&zTol, 0, nU, adU, pzSurface, &pzFirst); iRc > 0) {
        gr_ErrorPush(acName, iRc, "nfInsNtsToBreak", s_acFile, __LINE__);
        iResult = 6;
    } else if (iRc < 0) {
        gr_ErrorClear(acName, iRc, "nfInsNtsToBreak", s_acFile, __LINE__);
        iResult = -1;
    } else if (const int iRc2 = nfInsNtsToBreak(&zTol, 1, nV, adV, pzFirst, &pzSecond); iRc2 > 0) {
        gr_ErrorPush(acName, iRc2, "nfInsNtsToBreak", s_acFile, __LINE__);
        iResult = 7;
    } else if (iRc2 < 0) {
        gr_ErrorClear(acName, iRc2, "nfInsNtsToBreak", s_acFile, __LINE__);
        iResult = -2;
    }
    if (iResult == 0) {
        *ppzNew = pzSecond;
        // The caller owns the surface now; without this reset the cleanup below would free what
        // was just returned.
        pzSecond = nullptr;
    }
    nfFreNbf(&pzSecond);
    nfFreNbf(&pzFirst);
    ts_free(reinterpret_cast<void**>(&adU));
    ts_free(reinterpret_cast<void**>(&adV));
    return iResult;
}
