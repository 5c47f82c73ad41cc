// A face broken at the sides of a hole.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_BREAK_FACE_AT_HOLE_SIDE_FACE_H
#define ST_BREAK_FACE_AT_HOLE_SIDE_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_BreakFaceAtHoleSideFace(AX_ELEMENT* pzElement);

#endif
