// Faces broken at the sides of their holes.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_BREAK_FACE_AT_HOLE_SIDE_ALL_H
#define AX_BREAK_FACE_AT_HOLE_SIDE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakFaceAtHoleSideAll();
int ax_BreakFaceAtHoleSideInBody(AX_ELEMENT* pzBody);

#endif
