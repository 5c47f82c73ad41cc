// The new-mid-face attributes of the body (ax_calloc array).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_GETALLFILLETNEWMIDFACEINBODY_H
#define SP_GETALLFILLETNEWMIDFACEINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_GetAllFilletNewMidFaceInBody(_AX_BODY* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
