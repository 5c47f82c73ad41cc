// Small self-intersecting (folded) faces divided.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_SMALL_SELF_INT_FACE_ALL_H
#define AX_DIVIDE_SMALL_SELF_INT_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideSmallSelfIntFaceAll();
int ax_DivideSmallSelfIntFaceInBody(AX_ELEMENT* pzBody);

#endif
