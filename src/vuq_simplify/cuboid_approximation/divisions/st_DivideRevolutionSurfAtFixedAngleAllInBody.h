// Divides the body's surfaces of revolution at fixed angles.
#ifndef ST_DIVIDE_REVOLUTION_SURF_AT_FIXED_ANGLE_ALL_IN_BODY_H
#define ST_DIVIDE_REVOLUTION_SURF_AT_FIXED_ANGLE_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// 0; a code on failure.
int st_DivideRevolutionSurfAtFixedAngleAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
