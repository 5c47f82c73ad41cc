// The data of a helix derived from a curve: the circle of its projection
// along the axis, the total angle it winds through and its pitch. Whether
// the curve is a helix is for the caller to judge from the data.
#ifndef NA_AP_CHECK_NBC_HELICAL_H
#define NA_AP_CHECK_NBC_HELICAL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Centre, unit u and v of the circle, radius, total angle (radians, may
// exceed 2 pi; 0 gives a pitch of 0) and pitch (axial advance per turn along
// u x v). Every output is required. 0 or a positive code after one entry.
int ap_CheckNbcHelical(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double adCentre[3], double adU[3],
                       double adV[3], double* pdRadius, double* pdAngle, double* pdPitch);

} // extern "C"

#endif
