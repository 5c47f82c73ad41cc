// Projection of a point onto a NURBS curve without a start value: the
// nearest of the curve's sample points per knot span is refined by the
// local projection, under the calling thread's tolerances.
#ifndef NA_CURVE_PROJECTION_GLOBAL_H
#define NA_CURVE_PROJECTION_GLOBAL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Outputs as nwCvPrp1 (each may be null), end flag 0 inside, 1 at the range
// start, 2 at the range end. 0, or a failure code after one error-stack
// entry (1 null or empty curve or point, 2 an evaluation failed).
int nwCvPrp0(const NW_CURVE* pzCrv, const double adPnt[3], double adFoot[3], double* pdT, double* pdDist,
             int* piEndFlag);

} // extern "C"

#endif
