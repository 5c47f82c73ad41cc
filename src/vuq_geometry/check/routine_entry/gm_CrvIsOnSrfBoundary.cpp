/*
 * Both entries read tolerances 0 and 3, build a context on the current model and call
 * gr_CrvIsOnSrfBoundary2; only the _opt form lets the caller choose the pole mode. A failed
 * tolerance read returns before the routine, leaving piCover and pdDist as they were.
 */
#include "vuq_geometry/check/routine_entry/gm_CrvIsOnSrfBoundary.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_CrvIsOnSrfBoundary2.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"

// iBndCrv numbers the u sides first: u-start is 1 here but 3 in gm_CheckPntOutOfBnd and mcChkBnd2,
// so a flag from those must be converted before it is passed in.
int gm_CrvIsOnSrfBoundary_opt(const double adTol[3], double dTol, double dMaxDist, NW_CURVE* pzCurve, int32_t nKnot,
                              const double* adKnot, int32_t nPerSpan, const double* adStart, const double* adEnd,
                              NF_SURFACE* pzSurface, int32_t iPoleMode, int32_t iBndCrv, const double* adBndStart,
                              const double* adBndEnd, int32_t* piCover, double* pdDist)
{
    double dTol0 = 0.0, dTol3 = 0.0;
    if (const int iRc = gm_GetModelTol0And3("gm_CrvIsOnSrfBoundary_opt", &dTol0, &dTol3))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_CrvIsOnSrfBoundary2(&zCtx, adTol, dTol0, dTol3, dTol, dMaxDist, pzCurve, nKnot, adKnot, nPerSpan, adStart,
                                  adEnd, pzSurface, iPoleMode, iBndCrv, adBndStart, adBndEnd, piCover, pdDist);
}

// On a plane with x from 0 to 2 and y from 0 to 3, the line from (0, 0, 0) to (0, 1.5, 0) covers
// half of u-start, so boundary 1 gives *piCover 1.
int gm_CrvIsOnSrfBoundary(const double adTol[3], double dTol, double dMaxDist, NW_CURVE* pzCurve, int32_t nKnot,
                          const double* adKnot, int32_t nPerSpan, const double* adStart, const double* adEnd,
                          NF_SURFACE* pzSurface, int32_t iBndCrv, const double* adBndStart, const double* adBndEnd,
                          int32_t* piCover, double* pdDist)
{
    double dTol0 = 0.0, dTol3 = 0.0;
    if (const int iRc = gm_GetModelTol0And3("gm_CrvIsOnSrfBoundary", &dTol0, &dTol3))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    // The 0 after pzSurface is the pole mode.
    return gr_CrvIsOnSrfBoundary2(&zCtx, adTol, dTol0, dTol3, dTol, dMaxDist, pzCurve, nKnot, adKnot, nPerSpan, adStart,
                                  adEnd, pzSurface, 0, iBndCrv, adBndStart, adBndEnd, piCover, pdDist);
}
