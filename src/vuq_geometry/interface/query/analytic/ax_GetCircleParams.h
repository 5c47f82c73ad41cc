// Circle parameters of a curve with the current model's calculation
// tolerances.
#ifndef AX_GET_CIRCLE_PARAMS_H
#define AX_GET_CIRCLE_PARAMS_H

#include "nurbs/zb/zb_types.h"

// Centre, unit first axis (towards the start), normal, angle and radius
// (the last two optional) of the circle the library fits to the curve. 0;
// else ax_GetTol's or gr_GetCircleParams's code (-1 no circle), logged.
int ax_GetCircleParams(const NW_CURVE* pzCurve, double adCentre[3], double adU[3], double adNormal[3],
                       double* pdAngle, double* pdRadius);

#endif
