// The C2 cubic B-spline through passing points at given parameters with
// Bessel end conditions, and the Bessel end tangents of a point row.
#ifndef GM_INTERPOLATE_POINT_BY_CUBIC_SPLINE_H
#define GM_INTERPOLATE_POINT_BY_CUBIC_SPLINE_H

#include "nurbs/zb/zb_types.h"

// Result codes of the interpolation.
enum : int {
    GM_CSPLINE_RC_NULL_DATA = 1,
    GM_CSPLINE_RC_NULL_RESULT = 2,
    GM_CSPLINE_RC_ALLOC_CONTROLS = 11,
    GM_CSPLINE_RC_ALLOC_KNOTS = 12,
    GM_CSPLINE_RC_END_CONDITIONS = 21,
    GM_CSPLINE_RC_INNER_CONTROLS = 22,
    GM_CSPLINE_RC_CURVE = 23,
};

// adPassPnts: n points (x, y, z, w), w carried like the other three;
// adParams: n strictly increasing parameters. Hands out an order-4 curve of
// n + 2 control points over [t0, t(n-1)], interior knots t1 ... t(n-2); the
// caller frees it with nwFreNbs. The parameter bounds use model tolerance 1.
int gm_InterpolatePointByCubicSpline(int n, const double* adPassPnts, const double* adParams, NW_CURVE** ppzCurve);

// The Bessel end derivatives of n 3D points at their parameters: start =
// 3 (P1 - Q0), end = 3 (Q(n-1) - P(n)). 0; 1 a null argument; 11 no memory;
// 21 the end conditions fail.
int gm_CalcBesselTangentsFromPassingPoints(int n, const double* adPoints, const double* adParams,
                                           double adStartTangent[3], double adEndTangent[3]);

#endif
