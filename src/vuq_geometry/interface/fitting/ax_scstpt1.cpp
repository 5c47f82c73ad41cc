/*
 * Hands a nearest-point search on a surface to gr_scstpt1_opt, adding the tolerance at index 0;
 * ax_scstpt1 is the same call with option 0.
 */
#include "vuq_geometry/interface/fitting/ax_scstpt1.h"

#include "gr_geometry/routines/intersection/gr_scstpt1_opt.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_scstpt1_opt(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, int iMode, int iOption,
                   double adFoot[3], double adUv[2], double* pdDist, int* piExtra)
{
    const char* const acName = "ax_scstpt1_opt";
    if (piExtra != nullptr)
        *piExtra = 0;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    double u = 0.0, v = 0.0;
    const int iRc = gr_scstpt1_opt(adTol, dTol0, adPoint, pzSurface, iMode, iOption, adFoot, &u, &v, pdDist);
    // Only positive codes are failures; a negative one is an answer and is passed on without an
    // error entry.
    if (iRc > 0)
        return ax_Fail(acName, iRc, "gr_scstpt1_opt");
    // The parameters are copied out on code 0 alone, so any other answer leaves adUv as the caller
    // set it.
    if (iRc == 0 && adUv != nullptr) {
        adUv[0] = u;
        adUv[1] = v;
    }
    return iRc;
}

int ax_scstpt1(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, int iMode, double adFoot[3],
               double adUv[2], double* pdDist, int* piExtra)
{
    return ax_scstpt1_opt(adTol, adPoint, pzSurface, iMode, 0, adFoot, adUv, pdDist, piExtra);
}
