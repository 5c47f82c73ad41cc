// Whether a point of the (u, v) plane lies inside, outside or on a closed
// polygon of (u, v) points, such as a sampled loop of a face.
#ifndef NA_IT_CHK_PNT_IN_OUT1_H
#define NA_IT_CHK_PNT_IN_OUT1_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// adPoly: nPoint (u, v) pairs, the last repeating the first within pnttol.
// *piAnswer 1 outside, -1 inside, 0 on the polygon (within pnttol); it is 1
// before any check. 0, or 10 fewer than 2 points, 20 not closed.
int itChkPntInOut1(const ZB_TOL* pzTol, double u, double v, int32_t nPoint, const double* adPoly, int* piAnswer);

} // extern "C"

#endif
