// The two end edges of an invalid-fillet-face attribute.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_GETINFOINVALIDFILLETFACE_H
#define SP_GETINFOINVALIDFILLETFACE_H

#include "hdr/ax_ElementRecord.h"

int sp_GetInfoInvalidFilletFace(AX_ELEMENT* pzAttr, AX_ELEMENT* apzEndEdge[2]);

#endif
