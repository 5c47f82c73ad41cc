// Single-loop faces with zigzagging self-intersecting edges removed.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_REMOVE_TOO_BAD_SELF_INT_SURFACE_ALL_H
#define AX_REMOVE_TOO_BAD_SELF_INT_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveTooBadSelfIntSurfaceAll();
int ax_RemoveTooBadSelfIntSurfaceInBody(AX_ELEMENT* pzBody);

#endif
