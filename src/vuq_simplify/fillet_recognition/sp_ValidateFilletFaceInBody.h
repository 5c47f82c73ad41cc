// Rejects the recognised fillet faces that are only G2 blends or closed
// rings and marks them invalid.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_VALIDATEFILLETFACEINBODY_H
#define SP_VALIDATEFILLETFACEINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_ValidateFilletFaceInBody(AX_ELEMENT* pzBody, double dAngleTol);

#endif
