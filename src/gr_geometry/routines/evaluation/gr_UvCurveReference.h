// A start (u, v) for projecting a curve point, taken from the uv curve of
// the same edge when its surface point sits close to the curve point or
// straight off it along the surface normal.
#ifndef GR_UV_CURVE_REFERENCE_H
#define GR_UV_CURVE_REFERENCE_H

#include "nurbs/zb/zb_types.h"

// The uv curve parameter is t mapped proportionally from the curve's range
// and clamped; the (u, v) clamped into the surface's range. Taken (adUv and
// *pdDist written, *pbTaken 1) when the distance is below dDistTol, or when
// the offset is within dAngleTol degrees of the normal. 0; 1 null argument;
// 2, 3 a range; 4 the uv curve, 5 the surface evaluation.
int st_UpdateRefParamFromUVCurve(const double adTol[3], double dDistTol, double dAngleTol, const NW_CURVE* pzCurve,
                                 double t, const NW_CURVE* pzUvCurve, const NF_SURFACE* pzSurface,
                                 const double adPoint[3], double adUv[2], double* pdDist, int* pbTaken);

#endif
