// The largest distance between a curve and a surface, with a start (u, v)
// on the surface and optionally the curve's 2D image on it.
#ifndef GM_CHECK_CURVE_SURF_MAX_GAP3_OPT_H
#define GM_CHECK_CURVE_SURF_MAX_GAP3_OPT_H

#include "nurbs/zb/zb_types.h"

// The current model's distance, angle and UV tolerances with dTol as the
// gap tolerance; dSetting the refinement threshold (-1 for the default);
// pz2D the uv curve or null; iReserved1 the start switch of the point
// recovery; iReserved2 the precise flag of the projection. pdGap required;
// adStartUv and adEndUv (the (u, v) of the curve's end) optional. 0; 1 null
// argument; 2 a model tolerance unreadable; the measurement's code otherwise.
int gm_CheckCurveSurfMaxGap3_opt(const double adTol[3], double dTol, double dSetting, NW_CURVE* pzCurve,
                                 NF_SURFACE* pzSurface, NW_CURVE* pz2D, int iReserved1, const double adStartUv[2],
                                 int iReserved2, double* pdGap, double adEndUv[2]);

#endif
