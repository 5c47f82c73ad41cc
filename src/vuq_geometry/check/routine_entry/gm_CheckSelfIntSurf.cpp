/*
 * The entries need differing amounts of the current model. The two full checks read tolerances 0
 * and 3 and build a routine context, the point-pair test builds only the context, and the
 * prediction and the distance measure work from adTol alone. Where tolerances are read, a failure
 * ends the call before the geometry routine starts.
 */
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_CalcShortestDistOnSurface.h"
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurf.h"
#include "gr_geometry/routines/intersection/gr_PredictSelfIntSurfByCtrlPnts.h"
#include "gr_geometry/routines/intersection/gr_PredictSelfIntSurfFromBoundary.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"

int gm_CheckSelfIntSurf2_opt(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int iKeepPole, int bRefine,
                             int bStrict, int* piFound, double adUV[4])
{
    double dTol0 = 0.0, dTol3 = 0.0;
    // On failure piFound and adUV are left as the caller set them, so the return code must be
    // tested first.
    if (const int iRc = gm_GetModelTol0And3("gm_CheckSelfIntSurf2_opt", &dTol0, &dTol3))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_CheckSelfIntSurf2_opt(&zCtx, adTol, dTol0, dTol3, dDist, pzSurface, iKeepPole, bRefine, bStrict, piFound,
                                    adUV);
}

int gm_CheckSelfIntSurf2(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int* piFound, double adUV[4])
{
    double dTol0 = 0.0, dTol3 = 0.0;
    // The tolerances are read here rather than through the _opt entry, so the reader is given this
    // entry's name.
    if (const int iRc = gm_GetModelTol0And3("gm_CheckSelfIntSurf2", &dTol0, &dTol3))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_CheckSelfIntSurf2_opt(&zCtx, adTol, dTol0, dTol3, dDist, pzSurface, 0, 1, 0, piFound, adUV);
}

int gm_ArePoints4SelfIntersection(const double adTol[3], double dDist, NF_SURFACE* pzSurface, const double adUV[4],
                                  int* pbFlag)
{
    // Tolerances 0 and 3 are not read, so the return code is the routine's alone.
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_ArePoints4SelfIntersection(&zCtx, adTol, dDist, pzSurface, adUV, pbFlag);
}

int gm_PredictSelfIntSurfByCtrlPnts(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int* piPredicted)
{
    return gr_PredictSelfIntSurfByCtrlPnts(adTol, dDist, pzSurface, piPredicted);
}

// adUV holds two (u, v) pairs: on a flat 2 by 3 rectangle, 0, 0, 1, 1 runs corner to corner and
// gives sqrt(4 + 9), about 3.606.
int gm_CalcShortestDistOnSurface(const double adTol[3], NF_SURFACE* pzSurface, const double adUV[4], int iMode,
                                 double* pdLength)
{
    return gr_CalcShortestDistOnSurface(adTol, pzSurface, adUV, iMode, pdLength);
}
