// Cylinders and cones recognised among the surfaces of revolution whose
// profile is one straight segment.
#ifndef AX_CHECK_REV_SURFACE_ALL_H
#define AX_CHECK_REV_SURFACE_ALL_H
#include "hdr/ax_ElementRecord.h"
// Every trimmed surface, progress 0 to 100; a failing one is logged.
int ax_CheckRevSurfaceInBody(AX_ELEMENT* pzBody);
int ax_CheckRevSurfaceAll();
#endif
