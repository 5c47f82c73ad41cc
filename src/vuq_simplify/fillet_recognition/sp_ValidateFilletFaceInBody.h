// Rejects recognised fillet faces that are only G2 blends or closed rings.
// A least form until its own work is built: it refuses.
#ifndef SP_VALIDATEFILLETFACEINBODY_H
#define SP_VALIDATEFILLETFACEINBODY_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_ValidateFilletFaceInBody(AX_ELEMENT* pzBody, double dAngleTol);

#endif
