// The top faces of a groove attribute (a new array, ax_free).
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, the model unchanged.
#ifndef SP_GET_INFO_GROOVE_ATTR_H
#define SP_GET_INFO_GROOVE_ATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_GetInfoGrooveAttr(AX_ELEMENT* pzAttr, int* pnTop, AX_ELEMENT*** papzTop);

#endif
