// Surfaces folded inside a narrow patch cleaned.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CLEAN_FOLDED_SURFACE_ALL_H
#define AX_CLEAN_FOLDED_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanFoldedSurfaceInBody(AX_ELEMENT* pzBody);

#endif
