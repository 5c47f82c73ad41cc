// Forbid-change tests of faces and trimmed surfaces.
#ifndef AX_FACE_IS_FORBID_CHANGE_H
#define AX_FACE_IS_FORBID_CHANGE_H

#include "hdr/ax_ElementRecord.h"

// ax_IsElementForbidChange without the type.
int ax_FaceIsForbidChange(AX_ELEMENT* pzFace, int* pbForbid);
// *pbForbid 1 when any face on the trimmed surface is marked. 0; 1 a null
// argument; 11 the face list; 12 a face test.
int ax_TSurIsForbidChange(AX_ELEMENT* pzTSur, int* pbForbid);

#endif
