/*
 * Asks the geometry routines whether each direction of a surface is closed, under the current
 * model. The plain call is the mode 0 form of the _opt call, which checks its inputs, reads two
 * model tolerances and builds the routine context before the decision.
 */
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_CheckNbfOpnClsForDiv_opt(const double adTol[3], NF_SURFACE* pzSurface, int iMode, int* piU, int* piV)
{
    static const char* const NAME = "gm_CheckNbfOpnClsForDiv_opt";
    if (adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double dTol0 = 0.0, dTol3 = 0.0;
    if (const int iRc = gm_GetModelTol0And3(NAME, &dTol0, &dTol3))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    // Results land in locals first, so a failed decision leaves the caller's outputs untouched and
    // either pointer may be null.
    int32_t iU = -1, iV = -1;
    const int iRc = gr_CheckNbfOpnClsForDiv_opt(&zCtx, adTol, dTol0, dTol3, pzSurface, iMode, &iU, &iV);
    if (iRc != 0)
        return iRc;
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
