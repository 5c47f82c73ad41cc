// Refinement of both vertices of an edge and the fitting of its terminals
// to them.
#ifndef HL_REFINE_EDGE_START_END_VERTEX_H
#define HL_REFINE_EDGE_START_END_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// The three flags go to the terminal fitting. 0; 1 "ax_getidx"; 11
// "ax_GetEdgeVertices"; 12 the vertex gap; 21, 31 the first, second vertex.
int hl_RefineEdgeStartEndVertex(const double adTol[3], AX_ELEMENT* pzEdge, int iFlag1, int iFlag2, int iFlag3);

#endif
