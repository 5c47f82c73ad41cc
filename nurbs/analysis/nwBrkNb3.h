// Splitting a curve in two at a parameter, with a break that snaps to a
// nearby knot when the arc between them is shorter than pnttol.
#ifndef NA_NW_BRK_NB3_H
#define NA_NW_BRK_NB3_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The parts before and after t, new records for the caller; both outputs
// are nulled first and stay null on failure. t must lie strictly inside the
// knot range. A break that snaps to a knot still gives both parts t as their
// common end knot. Codes 1 pnttol below 1e-7, 2 undflw above pnttol^2, 3 no
// curve, 4 t out of range, 5-6 zero weight, 7 degenerate polygon, 8 / 9 the
// first / second part would be degenerate, 10 the split failed.
int nwBrkNb3(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, NW_CURVE** ppzFirst, NW_CURVE** ppzSecond);

// As nwBrkNb3, but a degenerate part is reported as -1 (no entry of its
// own) with *piDegenerate 1 (first part) or 2 (second part).
int nwBrkNb4(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, int* piDegenerate, NW_CURVE** ppzFirst,
             NW_CURVE** ppzSecond);

} // extern "C"

#endif
