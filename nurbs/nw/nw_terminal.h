// Knot normal forms of curves: the standard knot vector (range mapped onto
// [0, 1] in place) and terminal multiplicity (first and last knot of the
// range exactly mord-fold, whatever lies outside dropped). Functions return 0
// or a positive code after one error-stack entry.
#ifndef NW_TERMINAL_H
#define NW_TERMINAL_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Maps the range onto [0, 1] in place (knots and the polynomial form's
// segment bounds). Fails with 21 when the range is shorter than undflw.
int nwStdKnt(const ZB_TOL* pzTol, NW_CURVE* pzCurve);

// Reads the calling thread's tolerances. When the terminal runs are not
// exactly mord-fold: *piChanged 1 and a new clamped curve over [0, 1] with the
// same shape on the old range. Otherwise *piChanged 0 and the input's end
// runs are made exactly equal in place.
int nwMltTermKnt(NW_CURVE* pzCurve, int32_t* piChanged, NW_CURVE** ppzResult);

} // extern "C"

// Steps shared with the surface twin: one direction's knots normalised in
// place under the record's change header; false (nothing changed) when the
// range is shorter than undflw.
bool zbStdKntRun(double dUndflw, int32_t nOrd, int32_t nCpnt, double* adKnot, ZB_CHANGE_HEADER* pzHeader);

#endif
