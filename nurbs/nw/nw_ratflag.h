// The rational flag of a curve from its weights.
#ifndef NW_RATFLAG_H
#define NW_RATFLAG_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Settles ratflg of a curve whose flag is -1 (not determined): 0 when every
// weight is 1 within the underflow tolerance, else 1; the control points
// are rearranged for the flag (a polynomial 2D curve keeps no weights). A
// curve whose flag is already set keeps it. 0; 1 for a null argument or a
// curve without control points, 2 when the rearrangement fails (one
// error-stack entry each).
int nwStRatF(const ZB_TOL* pzTol, NW_CURVE* pzCurve);

} // extern "C"

#endif
