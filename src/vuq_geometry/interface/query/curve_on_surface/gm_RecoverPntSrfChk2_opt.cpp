/*
 * Hands a foot-point recovery to the geometry routine with the model's distance tolerance added
 * behind adTol. A failure of either step comes back with its own code through ax_Fail.
 */
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk2_opt.h"

#include "vuq_geometry/interface/query/tolerances/st_GetTol.h"

#include "gr_geometry/routines/evaluation/gr_RecoverPntSrfChk.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_RecoverPntSrfChk2_opt(const double adTol[3], NF_SURFACE* pzSurface, int iMode, const double adPoint[3],
                             double u, double v, double dDist, int* pbRecovered, double adFoot[3], double* pdU,
                             double* pdV, double* pdDist, int* piStatus)
{
    static const char* const acName = "gm_RecoverPntSrfChk2_opt";
    double dTol0 = 0.0;
    // Only the distance is requested. On failure the recovery does not run and *pbRecovered is not
    // written.
    if (const int iRc = st_GetTol(&dTol0, nullptr, nullptr, nullptr))
        return ax_Fail(acName, iRc, "st_GetTol");
    if (const int iRc = gr_RecoverPntSrfChk2_opt(adTol, dTol0, pzSurface, iMode, adPoint, u, v, dDist, pbRecovered,
                                                 adFoot, pdU, pdV, pdDist, piStatus))
        return ax_Fail(acName, iRc, "gr_RecoverPntSrfChk2_opt");
    return 0;
}
