// Closed faces divided, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_DIVIDE_CLOSED_FACE_ALL_H
#define AX_DIVIDE_CLOSED_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideClosedFaceInBody(AX_ELEMENT* pzBody, int iFlag, int iMode);
int ax_DivideClosedFaceAll(int iFlag, int iMode);

#endif
