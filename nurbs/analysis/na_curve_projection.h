// Projection of a point onto a NURBS curve from a start parameter: the foot
// of the perpendicular nearest the start, found by a safeguarded Newton walk
// under the calling thread's tolerances.
#ifndef NA_CURVE_PROJECTION_H
#define NA_CURVE_PROJECTION_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// End flag: 0 inside, 1 at the range start, 2 at the range end. Returns 0,
// -1 (nothing pushed) when the walk stopped at its step limit with the best
// point written, or a failure code after one error-stack entry. Outputs may
// be null and are written only on 0 or -1.
int nwCvPrp1(const NW_CURVE* pzCrv, const double adPnt[3], double dT0, double adFoot[3], double* pdT,
             double* pdDist, int* piEndFlag);

} // extern "C"

#endif
