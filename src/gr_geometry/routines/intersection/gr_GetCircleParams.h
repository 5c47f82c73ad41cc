// Circle parameters of a curve.
#ifndef GR_GET_CIRCLE_PARAMS_H
#define GR_GET_CIRCLE_PARAMS_H

#include "nurbs/zb/zb_types.h"

// Centre, unit first axis (towards the start), normal (first x second
// axis), angle and radius of the circle the library fits to the curve.
// The angle and radius are optional. 0 or the library's code (-1 no circle).
int gr_GetCircleParams(const double adTol[3], const NW_CURVE* pzCurve, double adCentre[3], double adU[3],
                       double adNormal[3], double* pdAngle, double* pdRadius);

#endif
