/*
 * Measures the gap between a curve and a surface by passing the work to gm_CheckCurveSurfMaxGap2.
 * Five of the parameters are ignored, so changing them does not change the result.
 */
#include "vuq_geometry/gm_CheckCurveSurfMaxGap3_opt.h"

#include "vuq_geometry/gm_CheckCurveSurfMaxGap2.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_CheckCurveSurfMaxGap3_opt(const double adTol[3], double dTol, double dSetting, NW_CURVE* pzCurve,
                                 NF_SURFACE* pzSurface, NW_CURVE* pz2D, int iReserved1, const double adStartUv[2],
                                 int iReserved2, double* pdGap, double adEndUv[2])
{
    static const char* const acName = "gm_CheckCurveSurfMaxGap3_opt";
    (void)dTol;
    (void)dSetting;
    (void)pz2D;
    (void)iReserved1;
    (void)iReserved2;
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || adStartUv == nullptr || pdGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The dense sampling search measures every sample: no early stop.
    double adEnd[2] = {0.0, 0.0};
    // The 0.0 takes the place of dTol. The end (u, v) goes to a local pair first, so adEndUv may
    // be null and is written only on success.
    const int iRc = gm_CheckCurveSurfMaxGap2(adTol, 0.0, pzCurve, pzSurface, adStartUv, pdGap, adEnd);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "gm_CheckCurveSurfMaxGap2");
    if (adEndUv != nullptr) {
        adEndUv[0] = adEnd[0];
        adEndUv[1] = adEnd[1];
    }
    return 0;
}
