/*
 * Finds whether a surface is open or closed in u and v by choosing between two checks on iMode.
 * Results are gathered in locals, so a failure leaves the caller's outputs as they were.
 */
#include "vuq_geometry/gm_CheckNbfOpnClsForDiv.h"

#include "vuq_geometry/gm_CheckNbfFlagAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_CheckNbfOpnClsForDiv_opt(const double adTol[3], NF_SURFACE* pzSurface, int iMode, int* piU, int* piV)
{
    static const char* const NAME = "gm_CheckNbfOpnClsForDiv_opt";
    if (adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iU = 0, iV = 0;
    // adTol[2] goes in twice, within the tolerance triple and as the separate distance argument.
    const int iRc = iMode != 0 ? gm_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], pzSurface, &iU, &iV)
                               : gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV);
    if (iRc != 0)
        return ax_Fail(NAME, 2, iMode != 0 ? "gm_CheckNbfOpnClsKeepPeriodic" : "gm_CheckNbfOpnCls");
    if (piU != nullptr)
        *piU = iU;
    if (piV != nullptr)
        *piV = iV;
    return 0;
}

int gm_CheckNbfOpnClsForDiv(const double adTol[3], NF_SURFACE* pzSurface, int* piU, int* piV)
{
    return gm_CheckNbfOpnClsForDiv_opt(adTol, pzSurface, 0, piU, piV);
}
