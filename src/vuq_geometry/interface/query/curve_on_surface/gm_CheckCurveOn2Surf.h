// Whether a 3D NURBS curve lies on two surfaces at once within a tolerance,
// as an edge curve must lie on the surfaces of both faces it joins. The
// curve is sampled per knot span (8 x order samples for a rational curve,
// 2 x order otherwise); every sample is projected onto both surfaces from
// the previous foot, and where two neighbouring feet lie two or more knot
// spans of a surface apart, points between them are checked as well.
//
// adTol: point coincidence, underflow, fitting; the calling thread's NURBS
// tolerances are set from them for the check and restored on every exit.
// Start (u, v) per surface (each may be null) lie near the curve's first
// sample; without them that sample is projected onto the whole surface.
// *pbOnBoth is 1 when every checked point passed, else 0; a result other
// than 0 means the check could not be carried out.
#ifndef GM_CHECK_CURVE_ON_2_SURF_H
#define GM_CHECK_CURVE_ON_2_SURF_H

#include "nurbs/zb/zb_types.h"

// With the model's check tolerance (tolerance 11, or the fitting tolerance
// when the underflow tolerance exceeds it). 0; 1 tolerance 11 cannot be
// read; 2 the check failed.
int gm_CheckCurveOn2Surf(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                         NF_SURFACE* pzSurface2, const double* adStartUv1, const double* adStartUv2, int* pbOnBoth);
// With the caller's tolerance; the worker's code is passed on.
int gm_CheckCurveOn2Surf2(const double adTol[3], double dTol, const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                          NF_SURFACE* pzSurface2, const double* adStartUv1, const double* adStartUv2, int* pbOnBoth);
// The worker. With bFootPoints set the two feet must also lie within dTol
// of each other at every checked point.
// 0; 1 null argument; 2 the curve's order, count or knots; 3 the rational
// test; 4 the break points; 5 the thread tolerances refused; 6, 7 the start
// (u, v) on surface 1, 2; 8 a curve point; 11 a projection; 12 the
// projection recovery; 13 the surface's parameter range; 14 a knot-span
// index.
int gm_CheckCurveOn2Surf3(const double adTol[3], double dTol, int bFootPoints, const NW_CURVE* pzCurve,
                          NF_SURFACE* pzSurface1, NF_SURFACE* pzSurface2, const double* adStartUv1,
                          const double* adStartUv2, int* pbOnBoth);

#endif
