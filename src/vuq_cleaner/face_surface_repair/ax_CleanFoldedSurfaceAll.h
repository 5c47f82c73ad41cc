// Surfaces folded inside a narrow patch cleaned.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CLEAN_FOLDED_SURFACE_ALL_H
#define AX_CLEAN_FOLDED_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanFoldedSurfaceAll();
int ax_CleanFoldedSurfaceInBody(AX_ELEMENT* pzBody);

#endif
