// Breaks the fillet faces whose sides run along several G1 blocks.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_BREAKFILLETFACESWITHMULTIG1PARTINBODY_H
#define SP_BREAKFILLETFACESWITHMULTIG1PARTINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_BreakFilletFacesWithMultiG1PartInBody(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol);

#endif
