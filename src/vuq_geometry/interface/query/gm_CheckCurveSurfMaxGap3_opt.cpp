/*
 * Measures the gap between a curve and a surface under the current model's settings. The required
 * pointers are checked first, then the model's distance, angle and UV tolerances are read and
 * passed with the caller's values to gr_CheckCurveSurfMaxGap3_opt, which does the measuring.
 */
#include "vuq_geometry/interface/query/gm_CheckCurveSurfMaxGap3_opt.h"

#include "gr_geometry/routines/evaluation/gr_CheckCurveSurfMaxGap.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_CheckCurveSurfMaxGap3_opt(const double adTol[3], double dTol, double dSetting, NW_CURVE* pzCurve,
                                 NF_SURFACE* pzSurface, NW_CURVE* pz2D, int iReserved1, const double adStartUv[2],
                                 int iReserved2, double* pdGap, double adEndUv[2])
{
    static const char* const acName = "gm_CheckCurveSurfMaxGap3_opt";
    // The 2D curve and both (u, v) arrays are left out of this test because they may be null; they
    // go down as they came.
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || pdGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double dDist = 0.0, dAngle = 0.0, dUv = 0.0;
    // The first reader that fails ends the chain, and all three share code 2.
    if (ax_GetTolByIndex(0, &dDist) != 0 || ax_GetTolByIndex(3, &dAngle) != 0 ||
        ax_GetModelUVTolerance(ax_GetModel(), 0, &dUv) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    const int iRc = gr_CheckCurveSurfMaxGap3_opt(adTol, dDist, dAngle, dTol, dUv, dSetting, -1.0, pzCurve, pzSurface,
                                                 pz2D, iReserved1, adStartUv, iReserved2, pdGap, nullptr, nullptr,
                                                 adEndUv);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "gr_CheckCurveSurfMaxGap3_opt");
    return 0;
}
