/*
 * Puts the current model's tolerances in front of the geometry routines' gap measurements. Each
 * form reads them with st_GetTol and returns its code without measuring if that fails; otherwise
 * the caller's arguments and output pointers go on to the matching gr_ routine.
 */
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"

#include "gr_geometry/routines/evaluation/gr_CheckCurveSurfMaxGap.h"
#include "vuq_geometry/interface/query/tolerances/st_GetTol.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_CheckCurveSurfMaxGap3_opt(const double adTol[3], double dTol, double dSetting, NW_CURVE* pzCurve,
                                 NF_SURFACE* pzSurface, NW_CURVE* pz2D, int iReserved1, const double adStartUv[2],
                                 int iReserved2, double* pdGap, double adEndUv[2])
{
    static const char* const acName = "gm_CheckCurveSurfMaxGap3_opt";
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || pdGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double dDist = 0.0, dAngle = 0.0, dUv = 0.0;
    // The gap tolerance is not asked for, because dTol takes its place in the call below.
    if (const int iRc = st_GetTol(&dDist, &dAngle, nullptr, &dUv))
        return ax_Fail(acName, iRc, "st_GetTol");
    // The fixed -1.0 stands for no early stop, and the two nulls drop the parameter and (u, v)
    // outputs that the form below passes on.
    const int iRc = gr_CheckCurveSurfMaxGap3_opt(adTol, dDist, dAngle, dTol, dUv, dSetting, -1.0, pzCurve, pzSurface,
                                                 pz2D, iReserved1, adStartUv, iReserved2, pdGap, nullptr, nullptr,
                                                 adEndUv);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "gr_CheckCurveSurfMaxGap3_opt");
    return 0;
}

// Unlike the form above, this one passes its arguments on unchecked and returns codes without an
// ax_Fail entry of its own.
int gm_CheckCurveSurfMaxGap3(const double adTol[3], double dThreshold, double dStopGap, NW_CURVE* pzCurve,
                             NF_SURFACE* pzSurface, const double adStartUv[2], int bPrecise, double* pdGap,
                             double* pdParam, double adUv[2], double adEndUv[2])
{
    double dDist = 0.0, dAngle = 0.0, dGap = 0.0, dUv = 0.0;
    if (const int iRc = st_GetTol(&dDist, &dAngle, &dGap, &dUv))
        return iRc;
    return gr_CheckCurveSurfMaxGap3(adTol, dDist, dAngle, dGap, dUv, dThreshold, dStopGap, pzCurve, pzSurface,
                                    adStartUv, bPrecise, pdGap, pdParam, adUv, adEndUv);
}

int gm_CheckCurveSurfMaxGap(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                            const double adStartUv[2], double* pdGap, double* pdParam, double adUv[2])
{
    double dDist = 0.0, dAngle = 0.0, dGap = 0.0, dUv = 0.0;
    if (const int iRc = st_GetTol(&dDist, &dAngle, &dGap, &dUv))
        return iRc;
    // The four tolerances are all doubles, so a swapped pair would compile silently; keep the
    // order distance, angle, gap, UV.
    return gr_CheckCurveSurfMaxGap(adTol, dDist, dAngle, dGap, dUv, pzCurve, pzSurface, adStartUv, pdGap, pdParam,
                                   adUv);
}
