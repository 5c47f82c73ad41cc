// Creates the intersection curves of all fillets of the body.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_CREATEINTCRV4FILLETALLINBODY_H
#define SP_CREATEINTCRV4FILLETALLINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_CreateIntCrv4FilletAllInBody(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol);

#endif
