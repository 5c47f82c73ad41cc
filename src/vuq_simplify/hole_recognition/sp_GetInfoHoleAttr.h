// The reader of a hole attribute (type 504): its related elements, its two
// diameters and its two terminal points (x, y, z each); every output is
// optional. The hole recognition brings it; until then it refuses
// (AX_RC_NOT_AVAILABLE).
#ifndef SP_GET_INFO_HOLE_ATTR_H
#define SP_GET_INFO_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_HOLE = 504 };

int sp_GetInfoHoleAttr(AX_ELEMENT* pzHole, int* pnElement, AX_ELEMENT*** papzElement, double adDiameter[2],
                       double adTerminal[6]);

#endif
