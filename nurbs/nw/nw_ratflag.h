// The rational flag of a curve from its weights.
#ifndef NW_RATFLAG_H
#define NW_RATFLAG_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Sets ratflg of a curve whose flag is -1 (not determined): 0 when every
// weight is 1 within the underflow tolerance, else 1. A curve whose flag is
// already 0 or 1 keeps it. 0; 1 for a null argument, 2 for a curve without
// control points (one error-stack entry each).
int nwStRatF(const ZB_TOL* pzTol, NW_CURVE* pzCurve);

} // extern "C"

#endif
