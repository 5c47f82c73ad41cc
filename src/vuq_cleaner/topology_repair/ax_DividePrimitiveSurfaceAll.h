// Closed surfaces of primitives divided.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_DIVIDE_PRIMITIVE_SURFACE_ALL_H
#define AX_DIVIDE_PRIMITIVE_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DividePrimitiveSurfaceInBody(AX_ELEMENT* pzBody);

#endif
