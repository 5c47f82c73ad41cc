// Builds the fillet chain (501) through the face when it belongs to none.
// A least form until its own work is built: it refuses.
#ifndef SP_CHECKFILLET_H
#define SP_CHECKFILLET_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_CheckFillet(double dAngleTol, AX_ELEMENT* pzFace, int* piOut);

#endif
