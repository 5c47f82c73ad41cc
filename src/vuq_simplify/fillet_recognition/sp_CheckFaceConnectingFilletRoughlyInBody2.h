// The same with a selection mode.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_CHECKFACECONNECTINGFILLETROUGHLYINBODY2_H
#define SP_CHECKFACECONNECTINGFILLETROUGHLYINBODY2_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckFaceConnectingFilletRoughlyInBody2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                                               int eSelectionMode);

#endif
