// Builds the fillet chains of every face of the body.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef SP_CHECK_FILLET_IN_BODY_H
#define SP_CHECK_FILLET_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckFilletInBody(AX_ELEMENT* pzBody, double dAngleTol);

#endif
