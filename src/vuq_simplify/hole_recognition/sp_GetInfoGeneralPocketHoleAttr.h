// The reader of a general pocket hole attribute (type 513): its faces (the
// array ax_calloc, the caller's) under the reading option. The hole
// recognition brings it; until then it refuses (AX_RC_NOT_AVAILABLE).
#ifndef SP_GET_INFO_GENERAL_POCKET_HOLE_ATTR_H
#define SP_GET_INFO_GENERAL_POCKET_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_GENERAL_POCKET_HOLE = 513 };

int sp_GetInfoGeneralPocketHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, int iOption);

#endif
