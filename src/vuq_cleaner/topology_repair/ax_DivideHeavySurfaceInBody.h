// Heavy trimmed surfaces of a body divided.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_DIVIDE_HEAVY_SURFACE_IN_BODY_H
#define AX_DIVIDE_HEAVY_SURFACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideHeavySurfaceInBody(AX_ELEMENT* pzBody, int iType, int bBezier);

#endif
