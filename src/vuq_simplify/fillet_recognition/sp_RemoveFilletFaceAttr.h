// Deletes the fillet-face attribute and re-forms the chains on both sides.
// A least form until its own work is built: it refuses.
#ifndef SP_REMOVEFILLETFACEATTR_H
#define SP_REMOVEFILLETFACEATTR_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_RemoveFilletFaceAttr(double dAngleTol, AX_ELEMENT** ppzFilletFace);

#endif
