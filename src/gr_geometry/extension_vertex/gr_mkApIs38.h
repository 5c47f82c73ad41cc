// The cubic through samples of a curve at given parameters, with the
// curve's end tangents.
#ifndef GR_MK_AP_IS38_H
#define GR_MK_AP_IS38_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. nKnot = k, the knot count of
// the new cubic (n = k - 6 points, n >= 2); adParam[4 .. k-5] are the
// interior sampling parameters on the source curve; adKnot is the new knot
// vector (k values) handed to gr_mcCrNb00; adControls receives k - 4
// points of three doubles. The end tangents are unit tangents scaled by
// the adjacent chords; a tangent shorter than the underflow tolerance is
// used as it is. 0; 1 a null argument, n < 2 or no memory; e x 100 + 6
// nwGetInt, + 7 nwGetDbl, + 3 an evaluation at the start or inside, + 9 at
// the end, + 10 gr_mcCrNb00 failing with e.
int gr_mkApIs38(const double adTol[3], NW_CURVE *pzCurve, int nKnot,
                const double *adParam, const double *adKnot,
                double *adControls);

// As gr_mkApIs38, but 11 when either end tangent is shorter than the
// underflow tolerance (the callers that need a true tangent at the ends).
int gr_InterpolateAtParams(const double adTol[3], NW_CURVE *pzCurve, int nKnot,
                           const double *adParam, const double *adKnot,
                           double *adControls);

#endif
