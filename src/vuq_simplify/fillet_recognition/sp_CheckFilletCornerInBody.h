// Checks every face of the body for a fillet corner and cleans the corners.
// A least form until its own work is built: it refuses.
#ifndef SP_CHECKFILLETCORNERINBODY_H
#define SP_CHECKFILLETCORNERINBODY_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_CheckFilletCornerInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                               int bFilletFaceOnly);

#endif
