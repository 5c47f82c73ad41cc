// Spiral faces divided.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_DIVIDE_SPIRAL_SURFACE_ALL_H
#define AX_DIVIDE_SPIRAL_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideSpiralSurfaceInBody(AX_ELEMENT* pzBody, int iFlags);
int ax_DivideSpiralSurfaceAll(int iFlags);

#endif
