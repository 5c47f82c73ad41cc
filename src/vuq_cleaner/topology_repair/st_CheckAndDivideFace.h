// A face with two degenerate sides divided.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_CHECK_AND_DIVIDE_FACE_H
#define ST_CHECK_AND_DIVIDE_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_CheckAndDivideFace(AX_ELEMENT* pzFace);

#endif
