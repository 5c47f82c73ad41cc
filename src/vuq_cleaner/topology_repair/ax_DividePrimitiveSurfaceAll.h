// Closed surfaces of primitives divided.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_PRIMITIVE_SURFACE_ALL_H
#define AX_DIVIDE_PRIMITIVE_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DividePrimitiveSurfaceAll();
int ax_DividePrimitiveSurfaceInBody(AX_ELEMENT* pzBody);

#endif
