// Faces marked as self-intersecting divided as a post process, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_DIVIDE_SELF_INT_FACE_FOR_MARKED_FACE_ALL_H
#define AX_DIVIDE_SELF_INT_FACE_FOR_MARKED_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideSelfIntFaceForMarkedFaceInBody(AX_ELEMENT* pzBody);
int ax_DivideSelfIntFaceForMarkedFaceAll();

#endif
