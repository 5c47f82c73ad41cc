// A small self-intersecting face divided.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_DIVIDE_SMALL_SELF_INT_FACE_H
#define ST_DIVIDE_SMALL_SELF_INT_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_DivideSmallSelfIntFace(AX_ELEMENT* pzFace);

#endif
