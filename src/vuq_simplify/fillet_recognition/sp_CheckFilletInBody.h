// Builds the fillet chains of every face of the body. The chain builder
// brings it; until then it refuses (AX_RC_NOT_AVAILABLE).
#ifndef SP_CHECKFILLETINBODY_H
#define SP_CHECKFILLETINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckFilletInBody(AX_ELEMENT* pzBody, double dAngleTol);

#endif
