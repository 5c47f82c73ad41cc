// Straight two-point lines and degree-1 polylines as NURBS curves.
#ifndef GM_CREATE_LINE_NBC_H
#define GM_CREATE_LINE_NBC_H

#include "nurbs/zb/zb_types.h"

// Order 2, knots (0, 0, 1, 1); the code of nwCreateLinearNbc.
int gm_CreateLineNbc(const double adStart[3], const double adEnd[3], NW_CURVE** ppzCurve);

// Order 2 through n points, knot i / (n - 1) at point i (uniform in the
// index). *ppzCurve is nulled first; 99 for a null out pointer, fewer than
// two points or a failed construction.
int gm_CreatePolylineFromPnts(int n, const double* adPoints, NW_CURVE** ppzCurve);

#endif
