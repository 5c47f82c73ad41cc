// Shapes of the UV curves of a body's faces cleaned.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_CLEAN_UV_SHAPE_IN_BODY_H
#define AX_CLEAN_UV_SHAPE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanUvShapeInBody(AX_ELEMENT* pzBody, int iFlags);

#endif
