// The direction of a face's first face use.
#ifndef ST_GET_FACE_FIRST_TFACE_DIRECTION_H
#define ST_GET_FACE_FIRST_TFACE_DIRECTION_H

#include "hdr/ax_ElementRecord.h"

// 1 or -1; 0 when the face has no face use or it cannot be read (logged).
int st_GetFaceFirstTFaceDirection(AX_ELEMENT* pzFace);

#endif
