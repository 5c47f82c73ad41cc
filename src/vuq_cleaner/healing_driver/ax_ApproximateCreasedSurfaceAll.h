// Creased surfaces approximated.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_APPROXIMATE_CREASED_SURFACE_ALL_H
#define AX_APPROXIMATE_CREASED_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ApproximateCreasedSurfaceInBody(AX_ELEMENT* pzBody);
int ax_ApproximateCreasedSurfaceAll();

#endif
