/*
 * Both public entries go through one file-local helper, which first reads tolerances 0 and 3 of
 * the current model, then wraps that model in a routine context and calls
 * gr_GetSurfaceDegenPoints2. The entries differ in the name they report and in whether the caller
 * picks the pole mode.
 */
#include "vuq_geometry/check/routine_entry/ax_GetSurfaceDegenPoints.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_GetSurfaceDegenPoints2.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"

namespace {

// acName is the public entry's own name, passed on to the tolerance reader.
int st_GetDegenPoints(const char* acName, const double adTol[3], NF_SURFACE* pzSurface, int32_t iUPole,
                      int32_t iVPole, int32_t iPoleMode, int32_t* pnCount, int32_t aiFlag[4], double aadPoint[4][3])
{
    double dTol0 = 0.0, dTol3 = 0.0;
    // This return comes before the routine is called, so pnCount, aiFlag and aadPoint keep the
    // caller's values.
    if (const int iRc = gm_GetModelTol0And3(acName, &dTol0, &dTol3))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_GetSurfaceDegenPoints2(&zCtx, adTol, dTol0, dTol3, pzSurface, iUPole, iVPole, iPoleMode, pnCount, aiFlag,
                                     aadPoint);
}

} // namespace

int ax_GetSurfaceDegenPoints2(const double adTol[3], NF_SURFACE* pzSurface, int32_t iUPole, int32_t iVPole,
                              int32_t iPoleMode, int32_t* pnCount, int32_t aiFlag[4], double aadPoint[4][3])
{
    return st_GetDegenPoints("ax_GetSurfaceDegenPoints2", adTol, pzSurface, iUPole, iVPole, iPoleMode, pnCount, aiFlag,
                             aadPoint);
}

int ax_GetSurfaceDegenPoints(const double adTol[3], NF_SURFACE* pzSurface, int32_t iUPole, int32_t iVPole,
                             int32_t* pnCount, int32_t aiFlag[4], double aadPoint[4][3])
{
    // The literal 0 takes the place of iPoleMode.
    return st_GetDegenPoints("ax_GetSurfaceDegenPoints", adTol, pzSurface, iUPole, iVPole, 0, pnCount, aiFlag,
                             aadPoint);
}
