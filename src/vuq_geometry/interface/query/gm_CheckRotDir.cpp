/*
 * Reads the model's angle tolerance and leaves the decision on the direction to gr_CheckRotDir,
 * whose code it returns; if the tolerance cannot be read, the call ends before piDir is used.
 */
#include "vuq_geometry/interface/query/gm_CheckRotDir.h"

#include "gr_geometry/routines/intersection/gr_CheckRotDir.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const int AX_TOL_ANGLE = 3;

} // namespace

int gm_CheckRotDir(const double adTol[3], NF_SURFACE* pzSurface, int32_t* piDir)
{
    double dAngle = 0.0;
    if (const int iRc = ax_GetTolByIndex(AX_TOL_ANGLE, &dAngle))
        return ax_Fail("gm_CheckRotDir", iRc, "ax_GetTolByIndex");
    return gr_CheckRotDir(adTol, dAngle, pzSurface, piDir);
}
