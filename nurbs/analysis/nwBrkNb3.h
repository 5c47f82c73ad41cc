// Splitting a curve in two at a parameter, for the analysis routines.
#ifndef NA_NW_BRK_NB3_H
#define NA_NW_BRK_NB3_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The parts before and after t (both result pointers must hold null; t
// inside the range by at least undflw). This form is the plain split of
// nwBrkNb2 and returns its codes; inputs are never changed.
int nwBrkNb3(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, NW_CURVE** ppzFirst, NW_CURVE** ppzSecond);

} // extern "C"

#endif
