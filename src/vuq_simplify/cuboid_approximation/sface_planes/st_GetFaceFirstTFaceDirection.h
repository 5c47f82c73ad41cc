// The direction of a face's first face use.
#ifndef ST_GET_FACE_FIRST_TFACE_DIRECTION_H
#define ST_GET_FACE_FIRST_TFACE_DIRECTION_H

#include "hdr/ax_ElementRecord.h"

// 1 or -1; 0 when it cannot be read. Not built yet: answers 0 with an
// error record naming itself.
int st_GetFaceFirstTFaceDirection(AX_ELEMENT* pzFace);

#endif
