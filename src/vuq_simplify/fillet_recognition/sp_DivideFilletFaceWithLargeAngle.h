// Divides the fillet faces sweeping more than dLimit (radians).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_DIVIDEFILLETFACEWITHLARGEANGLE_H
#define SP_DIVIDEFILLETFACEWITHLARGEANGLE_H

#include "hdr/ax_ElementRecord.h"

int sp_DivideFilletFaceWithLargeAngle(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol, double dLimit, int iMode);

#endif
