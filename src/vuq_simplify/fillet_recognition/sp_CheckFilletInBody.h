// Builds the fillet chains of every face of the body.
// A least form until its own work is built: it refuses.
#ifndef SP_CHECKFILLETINBODY_H
#define SP_CHECKFILLETINBODY_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_CheckFilletInBody(AX_ELEMENT* pzBody, double dAngleTol);

#endif
