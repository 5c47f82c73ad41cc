// Heavy faces of a body divided at the UV centre of their loops.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_HEAVY_FACE_IN_BODY_H
#define AX_DIVIDE_HEAVY_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideHeavyFaceAll();
int ax_DivideHeavyFaceInBody(AX_ELEMENT* pzBody);

#endif
