// The rotation axis of a surface of revolution: direction, and a point on
// it when adOrigin is given.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_GET_ROTATION_AXIS_OF_NBF_H
#define ST_GET_ROTATION_AXIS_OF_NBF_H

#include "nurbs/zb/zb_types.h"

int st_GetRotationAxisOfNbf(NF_SURFACE* pzSurface, double adVecN[3], double adOrigin[3]);

#endif
