// Whether a curve in a surface's parameter space runs along an iso-parameter line.
#ifndef AX_IS_ISOPARAMETRIC_2D_CURVE_H
#define AX_IS_ISOPARAMETRIC_2D_CURVE_H

#include "nurbs/zb/zb_types.h"

// *pbIsIso 1 when every sample of the parameter-space curve, evaluated on
// the surface, lies within dDistTol in model space of the same point with
// u (iDirection 0) or v (any other direction) replaced by the mean of the
// curve's end values; else 0. Returns 0, 1 for a null argument, or the step
// that failed: 11 end points, 12 order, 13 sampling, 21 curve point, 22 to
// 25 adjusting and evaluating the two surface points.
int ax_IsIsoparametric2DCurve(const double adTol[2], double dDistTol, NW_CURVE* pzUvCurve, NF_SURFACE* pzSurface,
                              int iDirection, int* pbIsIso);

#endif
