// Keeping the free edges of an edge array.
#ifndef AX_EXTRACT_FREE_EDGES_H
#define AX_EXTRACT_FREE_EDGES_H

#include "hdr/ax_ElementRecord.h"

// Keeps in place, order kept, the edges with exactly one uv-curve; a kept
// edge that moves forward leaves null behind, and *pnEdge becomes the kept
// count. 0; 1 "NULL pointer" (count, or edges missing); 11
// ax_GetEdgeAllUvc (the array is then unchanged); 12 "Internal error".
int ax_ExtractFreeEdges(int* pnEdge, AX_ELEMENT** apzEdge);

#endif
