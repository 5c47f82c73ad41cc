// A cubic B-spline through as few of a row of points as keeps every other
// point within the fitting tolerance.
#ifndef GM_APPROXIMATE_POINTS_BY_CUBIC_SPLINE_CURVE_H
#define GM_APPROXIMATE_POINTS_BY_CUBIC_SPLINE_CURVE_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence (points closer than it are culled), underflow (the
// smallest total parameter length), fitting. adPoints: n triples. The curve
// is the caller's (nwFreNbs). 0; 1 null argument; 2 culling; -1 the points
// are degenerate or cannot be approximated; 11 parameters; 31 the
// interpolation; 32 a projection; 33 every point passed and still no fit.
int gm_ApproximatePointsByCubicSplineCurve(const double adTol[3], int nPoint, const double* adPoints,
                                           NW_CURVE** ppzCurve);

#endif
