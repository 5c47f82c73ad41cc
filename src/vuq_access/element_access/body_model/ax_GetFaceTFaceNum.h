// The number of face uses of a face.
#ifndef AX_GET_FACE_TFACE_NUM_H
#define AX_GET_FACE_TFACE_NUM_H

#include "hdr/ax_ElementRecord.h"

// The count as the result; 0 when the face's list (5) cannot be read, which
// leaves the list's own record (a null face included).
int ax_GetFaceTFaceNum(AX_ELEMENT* pzFace);

#endif
