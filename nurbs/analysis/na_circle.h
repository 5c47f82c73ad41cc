// The circle that a curve known to be a circular arc describes: centre, a
// right-handed in-plane frame with its first axis towards the start point,
// radius and swept angle, from three points of the curve.
#ifndef NA_CIRCLE_H
#define NA_CIRCLE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// adPair = (pnttol, undflw), the caller's. adCentre, adU, adV are required;
// radius and angle (in [0, 2 pi]) are written when given. 0, -1 when no
// circle can be formed, or a failure code; every non-zero result pushes one
// entry.
int nwClNbCr(const double adPair[2], const NW_CURVE* pzCrv, double adCentre[3], double adU[3], double adV[3],
             double* pdRadius, double* pdAngle);

} // extern "C"

#endif
