// The distinct vertices of a set of edges.
#ifndef AX_COLLECT_VERTICES_FROM_EDGES_H
#define AX_COLLECT_VERTICES_FROM_EDGES_H

#include "hdr/ax_ElementRecord.h"

// Start then end vertex of each edge in the given order, each once (a
// missing vertex counts once as null). *pppzVertex (may be null) from
// ax_calloc, null when there is none. 0; 99 a null count, a null edge array
// with edges, or a failed accessor (logged).
int ax_CollectVerticesFromEdges(int nEdge, AX_ELEMENT** apzEdge, int* pnVertex, AX_ELEMENT*** pppzVertex);

#endif
