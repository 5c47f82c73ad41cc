// The distinct degenerate or non-degenerate edges at a vertex.
#ifndef AX_COLLECT_EDGES_AROUND_VERTEX_H
#define AX_COLLECT_EDGES_AROUND_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// In the order of the vertex's edge uses, a closed edge once. Degenerate:
// curve flag 1; non-degenerate: flag 0 (an unknown flag is neither).
// *pppzEdge (may be null) from ax_calloc, null when none. 0; 1 null count;
// 11 the vertex's edge uses; 12 a use's edge; 13 the edge's flag; 31 no
// room.
int ax_CollectAllDegenEdgesAroundVertex(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** pppzEdge);
int ax_CollectAllNonDegenEdgesAroundVertex(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** pppzEdge);

#endif
