/*
 * Reads model tolerance 3 and hands it on with the caller's tolerances to the geometry routine.
 */
#include "vuq_geometry/check/extension/gm_CheckSweepDir.h"

#include "gr_geometry/routines/intersection/gm_CheckSweepDir.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

int32_t gm_CheckSweepDir(const double adTol[3], NF_SURFACE* pzSurface, int32_t* piDir)
{
    double dTol3 = 0.0;
    if (const int iRc = ax_GetTolByIndex(3, &dTol3))
        return ax_Fail("gm_CheckSweepDir", iRc, "ax_GetTolByIndex");
    // The fourth argument selects the geometry library's overload, so this is no recursion.
    return gm_CheckSweepDir(adTol, dTol3, pzSurface, piDir);
}
