// The point of a NURBS curve farthest from a given point.
#ifndef GM_CALC_MAX_DIST_FROM_POINT_TO_NBC_H
#define GM_CALC_MAX_DIST_FROM_POINT_TO_NBC_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow (the knot tolerance), fitting. A
// coarse search samples each distinct knot span (order k samples, 3k for a
// rational or undecided curve), a fine search takes 10k + 1 samples between
// the neighbours of the best coarse sample: a maximum narrower than the
// coarse spacing can be missed. Outputs may be null. 0; 11 the coarse
// search failed; 12 the fine search failed.
int gm_CalcMaxDistFromPointToNbc(const double adTol[3], const NW_CURVE* pzCurve, const double adPoint[3],
                                 double* pdDist, double* pdParam, double adCurvePoint[3]);

#endif
