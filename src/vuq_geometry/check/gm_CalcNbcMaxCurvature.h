// The largest curvature of a NURBS curve and where it occurs.
#ifndef GM_CALC_NBC_MAX_CURVATURE_H
#define GM_CALC_NBC_MAX_CURVATURE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dLimit is not read. A line
// (type 1 or two control points) has curvature 0 at its start. Otherwise
// every knot span is sampled at the order's number of steps (three times
// that for a rational curve) and the bracket around the largest sample is
// sampled again at twice the order. Both outputs may be null. 0; 1 null
// curve or unreadable type; 11 sampling; 12 refinement.
int gm_CalcNbcMaxCurvature(const double adTol[3], const NW_CURVE* pzCurve, double dLimit, double* pdMaxCurvature,
                           double* pdParam);

#endif
