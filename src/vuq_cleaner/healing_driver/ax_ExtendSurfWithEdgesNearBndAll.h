// Surfaces extended where edges lie close to their boundaries, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_EXTEND_SURF_WITH_EDGES_NEAR_BND_ALL_H
#define AX_EXTEND_SURF_WITH_EDGES_NEAR_BND_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfWithEdgesNearBndInBody(AX_ELEMENT* pzBody);
int ax_ExtendSurfWithEdgesNearBndAll();

#endif
