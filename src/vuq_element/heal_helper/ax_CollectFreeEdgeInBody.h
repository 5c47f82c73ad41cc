// The free edges of a body: those that bound one face side only.
#ifndef AX_COLLECT_FREE_EDGE_IN_BODY_H
#define AX_COLLECT_FREE_EDGE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// An edge is free with exactly one uv-curve and a curve not flagged
// degenerate; wire edges and edges between two face sides are not. *pnEdge
// and *papzEdge (each may be null) the count and a new array (ax_calloc,
// the caller's) in the body's edge order, null when there is none. An edge
// that cannot be read is logged under "st_AddFreeEdge" and left out. 0; 99
// (logged under the function's name).
int ax_CollectFreeEdgeInBody(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** papzEdge);

#endif
