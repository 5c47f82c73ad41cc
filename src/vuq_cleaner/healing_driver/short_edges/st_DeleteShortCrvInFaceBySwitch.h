// The short-curve deletion of one face with its options taken from the
// switches, as the clean-up after a face division runs it.
#ifndef ST_DELETE_SHORT_CRV_IN_FACE_BY_SWITCH_H
#define ST_DELETE_SHORT_CRV_IN_FACE_BY_SWITCH_H

#include "hdr/ax_ElementRecord.h"

// ax_DeleteShortCrvInFace(face, 1, end-point mode, uv3d, 1): uv3d is switch
// 196 USE_UV3D_IN_HEALING; when that is 0 and switch 0 MERGE_SHORT_CURVE
// has bit value 16, uv3d is 1 and the curve ends are measured exactly when
// switch 44 UV_WRITE_SWITCH is 2. Its code.
int st_DeleteShortCrvInFaceBySwitch(AX_ELEMENT* pzFace);

#endif
