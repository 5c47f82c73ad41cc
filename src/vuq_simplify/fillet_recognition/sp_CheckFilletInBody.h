// Chains the body's fillet faces into fillets.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_CHECKFILLETINBODY_H
#define SP_CHECKFILLETINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckFilletInBody(AX_ELEMENT* pzBody, double dAngleTol);

#endif
