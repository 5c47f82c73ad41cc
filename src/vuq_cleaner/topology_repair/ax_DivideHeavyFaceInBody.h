// Heavy faces of a body divided at the UV centre of their loops.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_DIVIDE_HEAVY_FACE_IN_BODY_H
#define AX_DIVIDE_HEAVY_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideHeavyFaceInBody(AX_ELEMENT* pzBody);

#endif
