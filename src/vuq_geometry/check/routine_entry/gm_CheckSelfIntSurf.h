// Whether a surface intersects itself, and the measures behind the answer,
// with the current model's settings and tolerances 0 and 3.
#ifndef GM_CHECK_SELF_INT_SURF_H
#define GM_CHECK_SELF_INT_SURF_H

#include "nurbs/zb/zb_types.h"

// dDist: places closer than it in space meet. *piFound 1 when the surface
// meets itself, adUV (u1, v1, u2, v2, may be null) where. iKeepPole, bRefine
// and bStrict go to the geometry routines. 0, the tolerance reader's code
// (logged, nothing checked) or the check's code.
int gm_CheckSelfIntSurf2_opt(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int iKeepPole, int bRefine,
                             int bStrict, int* piFound, double adUV[4]);
// Keep-pole 0, refinement 1, strict 0.
int gm_CheckSelfIntSurf2(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int* piFound, double adUV[4]);

// Whether the surface points at adUV (u1, v1, u2, v2) are a true
// self-intersection rather than neighbours.
int gm_ArePoints4SelfIntersection(const double adTol[3], double dDist, NF_SURFACE* pzSurface, const double adUV[4],
                                  int* pbFlag);

// The control-net prediction: 1 a self-intersection is possible, 0 none.
int gm_PredictSelfIntSurfByCtrlPnts(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int* piPredicted);

// How far apart two parameter points (u0, v0, u1, v1) lie along the
// surface.
int gm_CalcShortestDistOnSurface(const double adTol[3], NF_SURFACE* pzSurface, const double adUV[4], int iMode,
                                 double* pdLength);

#endif
