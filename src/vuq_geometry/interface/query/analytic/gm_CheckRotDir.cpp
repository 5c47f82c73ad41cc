/*
 * Reads the model's angle tolerance and hands it with the caller's surface to gr_CheckRotDir; if
 * the read fails, it returns early and *piDir stays unwritten.
 */
#include "vuq_geometry/interface/query/analytic/gm_CheckRotDir.h"

#include "vuq_geometry/interface/query/tolerances/st_GetTol.h"

#include "gr_geometry/routines/intersection/gr_CheckRotDir.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_CheckRotDir(const double adTol[3], NF_SURFACE* pzSurface, int32_t* piDir)
{
    double dAngle = 0.0;
    if (const int iRc = st_GetTol(nullptr, &dAngle, nullptr, nullptr))
        return ax_Fail("gm_CheckRotDir", iRc, "st_GetTol");
    return gr_CheckRotDir(adTol, dAngle, pzSurface, piDir);
}
