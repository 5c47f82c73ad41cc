/*
 * Both entries share one helper that reads tolerances 0 and 3, builds a context on the current
 * model and asks the geometry routine for the flag. They differ in the distance: one derives it
 * from adTol[2], the other takes it from the caller.
 */
#include "vuq_geometry/check/routine_entry/mcChkBnd2.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_mcCkBdTl2.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"

#include <algorithm>

namespace {

int st_CkBdTl2(const char* acName, const double adTol[3], double dTol, NF_SURFACE* pzSurface, NW_CURVE* pzCurve,
               int* piFlag)
{
    double dTol0 = 0.0, dTol3 = 0.0;
    if (const int iRc = gm_GetModelTol0And3(acName, &dTol0, &dTol3))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    int32_t iFlag = 0;
    // The argument list selects the routines' overload, not the entry of the same name below; -1.0
    // sets no maximum distance and 0 is the pole mode.
    const int iRc = mcCkBdTl2(&zCtx, adTol, dTol0, dTol3, dTol, -1.0, pzSurface, pzCurve, 0, &iFlag);
    // The flag goes out through a local, so *piFlag changes only on success and piFlag may be
    // null.
    if (iRc == 0 && piFlag != nullptr)
        *piFlag = iFlag;
    return iRc;
}

} // namespace

int mcChkBnd2(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int* piFlag)
{
    // Needed here because adTol[2] is read before the helper is called.
    if (adTol == nullptr)
        return ax_Fail("mcChkBnd2", 1, "NULL pointer");
    // A fitting tolerance of 0.0015 gives 0.0075, while 0.004 would give 0.02 and is capped at
    // 0.01.
    return st_CkBdTl2("mcChkBnd2", adTol, std::min(5.0 * adTol[2], 0.01), pzSurface, pzCurve, piFlag);
}

int mcCkBdTl2(const double adTol[3], double dTol, NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int* piFlag)
{
    return st_CkBdTl2("mcCkBdTl2", adTol, dTol, pzSurface, pzCurve, piFlag);
}
