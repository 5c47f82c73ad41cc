// Surfaces of revolution checked.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CHECK_REV_SURFACE_ALL_H
#define AX_CHECK_REV_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CheckRevSurfaceInBody(AX_ELEMENT* pzBody);
int ax_CheckRevSurfaceAll();

#endif
