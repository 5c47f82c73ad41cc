// The largest distance between a curve and a surface, with a start (u, v)
// on the surface and optionally the curve's 2D image on it.
#ifndef GM_CHECK_CURVE_SURF_MAX_GAP3_OPT_H
#define GM_CHECK_CURVE_SURF_MAX_GAP3_OPT_H

#include "nurbs/zb/zb_types.h"

// dTol the tolerance the search works to; dSetting -1 for the default;
// pz2D, iReserved1 and iReserved2 (0) are accepted for the callers' sake.
// pdGap required; adEndUv (the (u, v) of the curve's end) optional. 0; 1
// null argument; the sampling search's code otherwise.
int gm_CheckCurveSurfMaxGap3_opt(const double adTol[3], double dTol, double dSetting, NW_CURVE* pzCurve,
                                 NF_SURFACE* pzSurface, NW_CURVE* pz2D, int iReserved1, const double adStartUv[2],
                                 int iReserved2, double* pdGap, double adEndUv[2]);

#endif
