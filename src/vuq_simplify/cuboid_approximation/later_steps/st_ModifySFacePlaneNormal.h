// Gives the S-face's plane the axis.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_MODIFY_SFACE_PLANE_NORMAL_H
#define ST_MODIFY_SFACE_PLANE_NORMAL_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

int st_ModifySFacePlaneNormal(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzSFace, int eAxis);

#endif
