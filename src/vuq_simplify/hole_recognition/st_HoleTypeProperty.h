// The hole type of a round-hole attribute ("$HoleType"): 0 other, 1
// through hole, 2 blind hole.
#ifndef ST_HOLE_TYPE_PROPERTY_H
#define ST_HOLE_TYPE_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_HOLE_TYPE_OTHER = 0, SP_HOLE_TYPE_THROUGH = 1, SP_HOLE_TYPE_BLIND = 2 };

// *piType := 0 first; 0 with the stored type, -1 a stored value outside 0
// to 2, -2 none stored, 99 on failure (a null output is one).
int st_GetHoleTypeProperty(AX_ELEMENT* pzHole, int* piType);
// 0 or 99.
int st_SetHoleTypeProperty(AX_ELEMENT* pzHole, int iType);

#endif
