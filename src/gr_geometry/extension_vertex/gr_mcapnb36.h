// A NURBS curve replaced by a cubic through pass points of it, within a
// tolerance: an operation of the geometry-routine context.
#ifndef GR_MCAPNB36_H
#define GR_MCAPNB36_H

#include "nurbs/zb/zb_types.h"

class GrgGeometryRoutines;

// adTol: point coincidence, underflow, fitting; dTol > 0 the approximation
// tolerance (else the fitting one). The cubic runs on [0, 1], its knots
// the chord-length parameters of the pass points, its end tangents the
// curve's. nMaxPoints < 0 starts from the crease or coarse pass points, 0
// from the two ends, > 0 from the ends with at most nMaxPoints pass points
// and the closest cubic handed out, within the tolerance or not: then
// pdMaxDist is required, else it may be null. 0 *ppzResult a
// new cubic (nwFreNbs); -1 no approximation under the context's lower bound
// of curve-approximation tolerances, *ppzResult a copy; 2 the rounds ran
// out (nothing handed out); 1 no memory or a null argument (also a
// missing pdMaxDist with a limit, nothing handed out); 100 x (callee
// code) + step otherwise.
int mcApNb36(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol, int nMaxPoints,
             NW_CURVE* pzCurve, NW_CURVE** ppzResult, double* pdMaxDist);

// mcApNb36 with the fitting tolerance, initial pass points and no distance.
int mcApNb(const GrgGeometryRoutines* pzCtx, const double adTol[3], NW_CURVE* pzCurve, NW_CURVE** ppzResult);

#endif
