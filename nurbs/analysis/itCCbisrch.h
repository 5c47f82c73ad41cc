// Refining a meeting of two curves from a start pair of parameters.
#ifndef NA_IT_CC_BISRCH_H
#define NA_IT_CC_BISRCH_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// adStart: (t1, t2); adResult: (t1, t2, distance) of the closest pair
// found by a Newton walk on |C1(t1) - C2(t2)|^2 kept inside both ranges.
// This form does the local walk only (no bisection of the ranges). 0; 1 a
// null argument; 2 an evaluation failed.
int itCCbisrch(const ZB_TOL* pzTol, const double adStart[2], const NW_CURVE* pzC1, const NW_CURVE* pzC2,
               double adResult[3]);

} // extern "C"

#endif
