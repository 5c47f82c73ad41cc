// Hole removal. So far only the edge-length step that sums over edge lists.
#ifndef SP_REMOVE_HOLE_ALL_H
#define SP_REMOVE_HOLE_ALL_H

#include "hdr/ax_ElementRecord.h"

// dSum plus the length of the edge's curve (ax_clcvln, which keeps the
// length on the curve). When the length cannot be measured the failure is
// logged and dSum comes back unchanged.
double ax_AddEdgeLength(double dSum, AX_ELEMENT* pzEdge);

#endif
