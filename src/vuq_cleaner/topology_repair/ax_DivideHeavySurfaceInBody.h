// Heavy trimmed surfaces of a body divided.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_HEAVY_SURFACE_IN_BODY_H
#define AX_DIVIDE_HEAVY_SURFACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideHeavySurfaceAll(int iType, int bBezier);
int ax_DivideHeavySurfaceInBody(AX_ELEMENT* pzBody, int iType, int bBezier);

#endif
