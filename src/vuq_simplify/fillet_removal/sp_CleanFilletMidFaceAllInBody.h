// Cleans the fillet mid faces of the body; dAngle in degrees.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_CLEANFILLETMIDFACEALLINBODY_H
#define SP_CLEANFILLETMIDFACEALLINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_CleanFilletMidFaceAllInBody(_AX_BODY* pzBody, double dTol, double dAngle);

#endif
