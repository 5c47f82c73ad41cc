// Turning a curve about an axis.
#ifndef GM_ROTATE_NBS_H
#define GM_ROTATE_NBS_H

#include "nurbs/zb/zb_types.h"

// A new curve (nwFreNbs): pzCurve turned by dAngle radians about the line
// through adPoint along adAxis, counter-clockwise seen against the axis.
// Knots, weights and flags stay; an analytic form is not carried over. A
// 2D curve is refused. 0; 1 null arguments; 2 an axis shorter than the
// underflow tolerance or a 2D curve; 3 the copy. *ppzResult is null after a
// failure.
int gm_RotateNbs(const NW_CURVE* pzCurve, const double adPoint[3], const double adAxis[3], double dAngle,
                 NW_CURVE** ppzResult);

// The point p turned the same way (adOut may be p).
void gm_RotatePointAboutAxis(const double adPoint[3], const double adAxis[3], double dAngle, const double p[3],
                             double adOut[3]);

#endif
