// The largest curvature of a curve and where it occurs.
#ifndef GR_CALC_NBC_MAX_CURVATURE_H
#define GR_CALC_NBC_MAX_CURVATURE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; dBound is not read. Both
// outputs optional. A line (type 1 or two control points) has 0 at its start
// parameter. Samples per distinct-knot span (the order, three times it when
// rational), then a finer look between the neighbours of the largest; only
// a strictly greater value replaces it. 0; 1 the line test failed; 11 the
// sampling, 12 the refinement failed.
int gr_CalcNbcMaxCurvature(const double adTol[3], const NW_CURVE* pzCurve, double dBound, double* pdMax,
                           double* pdParam);

#endif
