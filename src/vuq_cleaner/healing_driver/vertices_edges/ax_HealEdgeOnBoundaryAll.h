// Edges on a surface boundary healed to stay on it, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_HEAL_EDGE_ON_BOUNDARY_ALL_H
#define AX_HEAL_EDGE_ON_BOUNDARY_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_HealEdgeOnBoundaryInBody(AX_ELEMENT* pzBody);
int ax_HealEdgeOnBoundaryAll();

#endif
