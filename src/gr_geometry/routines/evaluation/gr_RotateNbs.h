// Turning a NURBS curve about an axis.
#ifndef GR_ROTATE_NBS_H
#define GR_ROTATE_NBS_H

#include "nurbs/zb/zb_types.h"

// A new curve (nwFreNbs): pzCurve turned by dAngle radians about the line
// through adOrigin along adAxis (right-hand rule), with the same order and
// knots; the form type code, rational and open/closed flags are copied (an
// analytic form record is not). adTol: point coincidence, underflow,
// fitting. 0; 1 null arguments; 2 reading the curve; 3 the rotation (an
// axis shorter than the underflow tolerance); 4 the new curve; 5 its flags.
int gr_RotateNbs(const double adTol[3], const NW_CURVE* pzCurve, const double adOrigin[3], const double adAxis[3],
                 double dAngle, NW_CURVE** ppzResult);

#endif
