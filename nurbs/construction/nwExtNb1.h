// Lengthening a curve beyond one end: by a straight tangent segment of a
// given length, or by running its end polynomial further in parameter.
#ifndef NW_EXT_NB1_H
#define NW_EXT_NB1_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// iEnd 1 the start (parameter 0), else the end (parameter 1): the tangent
// line of length dLen joined there. *ppzResult is set to null first. 0; 1
// no curve or a negative length; 2 a tangent shorter than pnttol; 10 e + 3,
// 10 e + 4, 10 e + 5 the evaluation, the line or the join failed with e.
// One error-stack entry.
int nwExtNb1(const ZB_TOL* pzTol, int iEnd, double dLen, const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

// A copy whose chosen end runs x further in parameter: the end knots move
// out by x and the control points next to that end follow, so the curve is
// unchanged on its old range. 0; 1 no curve or x < 0; 2 no memory; 3 the
// end span and x together shorter than undflw; 10 e + 4 the copy failed.
// Nothing is pushed; *ppzResult is null on failure.
int nwExtNb3(const ZB_TOL* pzTol, int iEnd, double x, const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

} // extern "C"

#endif
