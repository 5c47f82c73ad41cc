// Knot removal: interior knots of a curve that can go without moving the
// curve farther than the distance tolerance.
#ifndef AX_REMOVE_KNOTS_FROM_CURVE_H
#define AX_REMOVE_KNOTS_FROM_CURVE_H

#include "nurbs/zb/zb_types.h"

// adTol: fine, parameter (knot equality, alphas, weights), distance. Every
// distinct interior knot in increasing order, as often as its multiplicity
// allows; one removal may move a homogeneous control point by less than the
// distance tolerance, consecutive ones by less than three times it in sum.
// *ppzResult must be null: a new curve (nwFreNbs), made only when a knot
// went, *pnRemoved the count. 0 (also when the removal broke down: nothing
// handed out); 1 null argument ("NULL pointer"); 2 *ppzResult not null
// ("invalid input"); 11 the curve cannot be read; 21 the result cannot be
// built.
int ax_RemoveKnotsFromCurve(const double adTol[3], const NW_CURVE* pzCurve, int* pnRemoved, NW_CURVE** ppzResult);

#endif
