// General steps on U-shaped wall SFaces whose opposite edges have the
// same convexity (dAngleTol in degrees). Not built yet: it refuses with AX_RC_NOT_AVAILABLE
// and a record naming itself, the body unchanged.
#ifndef ST_CHECKGENERALSTEPWITHUSHAPEWALLALLINBODY_H
#define ST_CHECKGENERALSTEPWITHUSHAPEWALLALLINBODY_H

#include "hdr/ax_ElementRecord.h"

int st_CheckGeneralStepWithUShapeWallAllInBody(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTol);

#endif
