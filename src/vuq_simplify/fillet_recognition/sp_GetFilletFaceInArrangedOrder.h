// All fillet-face attributes of the body in processing order (ax_calloc).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_GETFILLETFACEINARRANGEDORDER_H
#define SP_GETFILLETFACEINARRANGEDORDER_H

#include "hdr/ax_ElementRecord.h"

int sp_GetFilletFaceInArrangedOrder(_AX_BODY* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
