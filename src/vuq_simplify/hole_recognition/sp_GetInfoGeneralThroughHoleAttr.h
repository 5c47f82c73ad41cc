// The reader of a general through hole attribute (type 512): its faces (the
// array ax_calloc, the caller's) under the reading option. The hole
// recognition brings it; until then it refuses (AX_RC_NOT_AVAILABLE).
#ifndef SP_GET_INFO_GENERAL_THROUGH_HOLE_ATTR_H
#define SP_GET_INFO_GENERAL_THROUGH_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_GENERAL_THROUGH_HOLE = 512 };

int sp_GetInfoGeneralThroughHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, int iOption);

#endif
