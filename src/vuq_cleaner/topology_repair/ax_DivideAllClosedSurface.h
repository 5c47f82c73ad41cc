// Closed surfaces and closed faces divided by the division type, in a body or in all loaded bodies.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_ALL_CLOSED_SURFACE_H
#define AX_DIVIDE_ALL_CLOSED_SURFACE_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideAllClosedSurfaceInBody(AX_ELEMENT* pzBody, int iType);
int ax_DivideAllClosedSurface(int iType);

#endif
