// Empties the geometry of a surface holder (the record is freed); the
// holder itself stays. 0 also for a holder without geometry; 99 with a
// record for a null handle.
#ifndef AX_FREE_SURFACE_GEOMETRY_H
#define AX_FREE_SURFACE_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"

int ax_FreeSurfaceGeometry(AX_ELEMENT* pzSurface);

#endif
