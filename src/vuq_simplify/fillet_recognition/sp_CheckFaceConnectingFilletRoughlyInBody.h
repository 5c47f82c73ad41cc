// Extends the fillet chains across faces connecting fillets of one radius.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_CHECKFACECONNECTINGFILLETROUGHLYINBODY_H
#define SP_CHECKFACECONNECTINGFILLETROUGHLYINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckFaceConnectingFilletRoughlyInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);

#endif
