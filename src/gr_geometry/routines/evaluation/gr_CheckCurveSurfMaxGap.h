// The largest distance between a 3D curve and the surface it should lie
// on: guessed from the projected samples of the curve, then refined inside
// the bracket of the guess's neighbours.
#ifndef GR_CHECK_CURVE_SURF_MAX_GAP_H
#define GR_CHECK_CURVE_SURF_MAX_GAP_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dThreshold: refinement
// samples beyond max(dThreshold, 1.05 guess) are checked by the recovery.
// dStopGap -1 for none. adStartUv (the curve's start on the surface) may be
// null. pdGap required; pdParam, adUv (of the largest gap) and adEndUv (at
// the curve's end) optional. 0; 1 missing gap output or input; 10 thread
// tolerances; 2 the guess; 3 the refinement.
int gr_CheckCurveSurfMaxGap3_opt(const double adTol[3], double dDistTol, double dAngleTol, double dGapTol,
                                 double dUvTol, double dThreshold, double dStopGap, NW_CURVE* pzCurve,
                                 NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, int iStartSwitch,
                                 const double adStartUv[2], int bPrecise, double* pdGap, double* pdParam,
                                 double adUv[2], double adEndUv[2]);
// No uv curve, start switch 0.
int gr_CheckCurveSurfMaxGap3(const double adTol[3], double dDistTol, double dAngleTol, double dGapTol, double dUvTol,
                             double dThreshold, double dStopGap, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                             const double adStartUv[2], int bPrecise, double* pdGap, double* pdParam, double adUv[2],
                             double adEndUv[2]);
// Never stopping early, not precise.
int gr_CheckCurveSurfMaxGap2(const double adTol[3], double dDistTol, double dAngleTol, double dGapTol, double dUvTol,
                             double dThreshold, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                             double* pdGap, double* pdParam, double adUv[2], double adEndUv[2]);
// The default threshold, no end output.
int gr_CheckCurveSurfMaxGap(const double adTol[3], double dDistTol, double dAngleTol, double dGapTol, double dUvTol,
                            NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2], double* pdGap,
                            double* pdParam, double adUv[2]);

#endif
