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
// argument; the failing tolerance accessor's code (st_GetTol); the
// measurement's code otherwise.
int gm_CheckCurveSurfMaxGap3_opt(const double adTol[3], double dTol, double dSetting, NW_CURVE* pzCurve,
                                 NF_SURFACE* pzSurface, NW_CURVE* pz2D, int iReserved1, const double adStartUv[2],
                                 int iReserved2, double* pdGap, double adEndUv[2]);
// The geometry routine's forms with the model's tolerances 0, 3, 11 and UV
// tolerance 0 in front: dThreshold the refinement threshold, dStopGap -1
// for no early stop; pdGap required, the other outputs optional. The
// tolerance accessor's code, else gr_CheckCurveSurfMaxGap3's.
int gm_CheckCurveSurfMaxGap3(const double adTol[3], double dThreshold, double dStopGap, NW_CURVE* pzCurve,
                             NF_SURFACE* pzSurface, const double adStartUv[2], int bPrecise, double* pdGap,
                             double* pdParam, double adUv[2], double adEndUv[2]);
// No threshold, no early stop, no end output.
int gm_CheckCurveSurfMaxGap(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                            const double adStartUv[2], double* pdGap, double* pdParam, double adUv[2]);

#endif
