// Removes the fillets of the body through their intersection curves.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_REMOVEFILLETFACEBYFILLETINTCRVINBODY_H
#define SP_REMOVEFILLETFACEBYFILLETINTCRVINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_RemoveFilletFaceByFilletIntCrvInBody(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol);

#endif
