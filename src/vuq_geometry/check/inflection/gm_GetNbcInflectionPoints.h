// Where a NURBS curve changes the side toward which it bends: its principal
// normal flips. Points inside straight stretches are dropped.
#ifndef GM_GET_NBC_INFLECTION_POINTS_H
#define GM_GET_NBC_INFLECTION_POINTS_H

#include "nurbs/zb/zb_types.h"

// *pnCount (required) the number of points; *ppdParams (may be null) their
// parameters in increasing order from ax_calloc (ax_free), null on entry
// and handed over only when the search ran to its end: null when nothing
// was found or the curve is straight. With the current model's
// tolerances. 0; 1 "NULL pointer"; 2 tolerances; 3 the straightness test;
// 11, 12 curve data; 21 sampling; 22 to 25 the span, 24 "illegal
// input(iSegNo)!"; 31 to 34 allocations; 41, 42, 52 the list; 51 the
// bisection; 61 to 63 the straight-stretch test.
int gm_GetCurveInflectionPoints(const NW_CURVE* pzCurve, int bWholeCurve, int iSegment, int* pnCount,
                                double** ppdParams);
// The whole curve.
int gm_GetNbcInflectionPoints(const NW_CURVE* pzCurve, int* pnCount, double** ppdParams);
// Only knot span iSegment (0-based among the spans between distinct knots).
int gm_GetNbcInflectionPointsInSeg(const NW_CURVE* pzCurve, int iSegment, int* pnCount, double** ppdParams);

#endif
