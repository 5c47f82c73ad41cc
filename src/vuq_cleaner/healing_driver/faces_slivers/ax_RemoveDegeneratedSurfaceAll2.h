// Degenerated (very small) surfaces removed, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_REMOVE_DEGENERATED_SURFACE_ALL2_H
#define AX_REMOVE_DEGENERATED_SURFACE_ALL2_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveDegeneratedSurfaceInBody2(AX_ELEMENT* pzBody, int iMode);
int ax_RemoveDegeneratedSurfaceAll2(int iMode);

#endif
