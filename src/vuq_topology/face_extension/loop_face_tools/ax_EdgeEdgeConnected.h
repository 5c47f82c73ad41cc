// Whether two edges meet at a vertex.
#ifndef AX_EDGE_EDGE_CONNECTED_H
#define AX_EDGE_EDGE_CONNECTED_H

#include "hdr/ax_ElementRecord.h"

// *pnCount the number of end pairs that share a vertex (2 for two edges
// that close a pair); for the last such pair *ppzCommon is the shared
// vertex and *ppzOther1, *ppzOther2 the other ends of edge 1 and edge 2.
// The three vertex outputs may be null; an edge with a missing vertex
// answers 0 with count 0. 0; 10 null edge or count ("NULL"); 20, 30 the
// vertices of edge 1, edge 2.
int ax_EdgeEdgeConnected(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int* pnCount, AX_ELEMENT** ppzCommon,
                         AX_ELEMENT** ppzOther1, AX_ELEMENT** ppzOther2);

#endif
