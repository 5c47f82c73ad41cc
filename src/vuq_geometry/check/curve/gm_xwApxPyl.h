// Polylines through points of a curve that stay within a distance of it.
#ifndef GM_XW_APX_PYL_H
#define GM_XW_APX_PYL_H

#include "nurbs/zb/zb_types.h"

// *ppzPolyline (nulled on entry; nwFreNbs): an order-2 curve whose vertices
// lie on the curve, every segment within dMaxDev of it at the order's inner
// samples, with chord-length knots over [0, 1]. An order-2 input comes back
// copied. At most 100 divisions per knot span. 0; 1 null argument ("NULL
// Input"); 2 knots; 3 copy; 4, 8 memory; 9 points; 10 the 3D check; 11 the
// deviation check; 12 answer storage; 13 knot vector (all points within the
// coincidence distance); 14 the curve; -1 a span needs more divisions, -2
// the answer storage is full ("Over Maximum Division"); 99 an exception.
int gm_xwApxPyl(const double adTol[3], double dMaxDev, NW_CURVE* pzCurve, NW_CURVE** ppzPolyline);

// With nMaxDiv divisions per span; when a span needs more and bForce is
// set, the curve sampled densely instead (order x 10 steps per span, order
// x 30 for a rational curve). 0; 11 the approximation failed; 21 the
// forced polyline failed.
int gm_xwApxPyl2(const double adTol[3], double dMaxDev, NW_CURVE* pzCurve, int nMaxDiv, int bForce,
                 NW_CURVE** ppzPolyline);

// A UV curve on a surface: with b3DCheck the deviation is measured in space
// on the surface against d3DTol (10 without a surface or with d3DTol below
// the underflow value); the vertices are clamped into the surface's
// parameter ranges. The codes of gm_xwApxPyl.
int gm_xwApxPyl2D(const double adTol[3], double dMaxDev, int b3DCheck, double d3DTol, const NF_SURFACE* pzSurface,
                  NW_CURVE* pzUvCurve, int nMaxDiv, NW_CURVE** ppzPolyline);

#endif
