/*
 * Gives the distinct knots of a surface direction by way of a curve: it takes the iso-parameter
 * curve at the middle of the other direction and lets gr_GetNbcKnotsScaled list and scale that
 * curve's knots. The curve is temporary and is freed right after that call. If the call fails, the
 * surface's own knots are read unscaled through gr_GetNbfKnots2.
 */
#include "gr_geometry/routines/evaluation/gr_GetNbfKnotsScaled.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnotsScaled.h"
#include "gr_geometry/routines/evaluation/gr_GetNbfKnots2.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_record.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_GetNbfKnots";

} // namespace

int gr_GetNbfKnotsScaled(const double adTol[3], double dTol, const NF_SURFACE* pzSurface, int iUV, int iMode,
                         int32_t* pnCount, double** ppdValue, int32_t** ppiMult)
{
    const char* const acName = "gr_GetNbfKnotsScaled";
    // Cleared before any check, so the early returns leave null arrays and a count of 0.
    if (ppdValue != nullptr)
        *ppdValue = nullptr;
    if (ppiMult != nullptr)
        *ppiMult = nullptr;
    if (pnCount != nullptr)
        *pnCount = 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gn_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1)) {
        gr_ErrorPush(acName, iRc, "gn_GetSurfParamRange", s_acFile, __LINE__);
        return 5;
    }
    if (iUV != 0 && iUV != 1) {
        gr_ErrorPush(acName, 6, "invalid eUV", s_acFile, __LINE__);
        return 6;
    }
    if (adTol == nullptr) {
        gr_ErrorPush(acName, 11, "NULL pointer", s_acFile, __LINE__);
        return 11;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzIso = nullptr;
    // Direction u runs along the curve at the middle v (v held fixed).
    const int iFixed = iUV == 0 ? 2 : 1;
    if (const int iRc = nfcNbsUvv(&zTol, iFixed, 0.5 * (u0 + u1), 0.5 * (v0 + v1), pzSurface, &pzIso);
        iRc != 0 || pzIso == nullptr) {
        nwFreNbs(&pzIso);
        gr_ErrorPush(acName, iRc, "nfNbsUvv", s_acFile, __LINE__);
        return 11;
    }
    const int iRc = gr_GetNbcKnotsScaled(adTol, dTol, pzIso, iMode, pnCount, ppdValue, ppiMult);
    // Freed before the return code is tested, so success and fallback both leave no curve behind.
    nwFreNbs(&pzIso);
    if (iRc == 0)
        return 0;
    // A length that cannot be measured does not lead here, since gr_GetNbcKnotsScaled then returns
    // 0 with plain knots. The fallback ignores iMode, and its success makes the whole call
    // succeed.
    gr_ErrorClear(acName, iRc, "gr_GetNbcKnotsScaled", s_acFile, __LINE__);
    if (const int iRc2 = gr_GetNbfKnots2(dTol, pzSurface, iUV, pnCount, ppdValue, ppiMult)) {
        gr_ErrorPush(acName, iRc2, "gr_GetNbfKnots2", s_acFile, __LINE__);
        return 21;
    }
    return 0;
}
