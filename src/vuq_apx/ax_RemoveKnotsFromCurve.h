// Knot removal: interior knots of a curve that can go without moving the
// curve farther than the fitting tolerance.
#ifndef AX_REMOVE_KNOTS_FROM_CURVE_H
#define AX_REMOVE_KNOTS_FROM_CURVE_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting. Every interior knot is tried, one
// occurrence at a time, and kept out when the reduced curve stays within
// the fitting tolerance of the input. *pnRemoved the occurrences removed;
// *ppzResult (cleared first) a new curve, made only when one went. 0; 1 null
// argument ("NULL pointer"); 2 the curve cannot be read or built.
int ax_RemoveKnotsFromCurve(const double adTol[3], const NW_CURVE* pzCurve, int* pnRemoved, NW_CURVE** ppzResult);

#endif
