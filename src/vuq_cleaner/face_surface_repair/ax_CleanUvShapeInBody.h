// Shapes of the UV curves of a body's faces cleaned.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CLEAN_UV_SHAPE_IN_BODY_H
#define AX_CLEAN_UV_SHAPE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanUvShapeAll(int iFlags);
int ax_CleanUvShapeInBody(AX_ELEMENT* pzBody, int iFlags);

#endif
