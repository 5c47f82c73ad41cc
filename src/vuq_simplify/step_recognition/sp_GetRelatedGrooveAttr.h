// The groove attributes related to a face (a new array, ax_free).
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, the model unchanged.
#ifndef SP_GET_RELATED_GROOVE_ATTR_H
#define SP_GET_RELATED_GROOVE_ATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_GetRelatedGrooveAttr(AX_ELEMENT* pzFace, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
