// Duplicated surfaces detected and removed.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_REMOVE_DUPLICATE_SURFACE_IN_BODY_H
#define AX_REMOVE_DUPLICATE_SURFACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveDuplicateSurfaceInBody(AX_ELEMENT* pzBody);

#endif
