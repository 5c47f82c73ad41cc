// Deletes a fillet-face attribute and re-forms the chains on both sides of it.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_REMOVEFILLETFACEATTR_H
#define SP_REMOVEFILLETFACEATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_RemoveFilletFaceAttr(double dAngleTol, AX_ELEMENT** ppzFilletFace);

#endif
