// A face's surface broken where its patches bend badly.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_BREAK_BENDING_SURFACE_OF_FACE_H
#define ST_BREAK_BENDING_SURFACE_OF_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_BreakBendingSurfaceOfFace(AX_ELEMENT* pzFace);

#endif
