// Whether a 3D curve lies on a surface within a distance: the curve is
// walked at sample parameters of its knot spans (twice the order per span,
// 8 for order 2, 8 times the order for a rational curve) and every sample
// is projected onto the surface, from the previous foot point, from the
// (u, v) that a given uv curve of the same edge offers at the proportional
// parameter, and, when those land too far, from the nearest point of a grid
// search over the whole surface. The thirteen-argument form of the same
// name, over the geometry routines' walk, is in gm_CheckCurveOnSurf.h.
#ifndef GM_CHECK_CURVE_ON_SURF3_H
#define GM_CHECK_CURVE_ON_SURF3_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. pzUvCurve and adStartUv may
// be null. *pbOnSurf 1 when every sample lies within dTol of the surface,
// else 0; *pdMaxDist (may be null) the largest sample distance met up to
// where the walk ended. 0; 1 null arguments; 2 the curve's knots; 3 the
// surface copy; 11 evaluating the curve; 12 projecting.
int gm_CheckCurveOnSurf3(const double adTol[3], double dTol, const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface,
                         const NW_CURVE* pzUvCurve, const double adStartUv[2], int* pbOnSurf, double* pdMaxDist);

#endif
