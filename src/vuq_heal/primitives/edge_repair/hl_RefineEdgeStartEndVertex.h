// The two vertices of an edge moved to consistent positions after its
// faces changed, and the edge terminals fitted to them.
#ifndef HL_REFINE_EDGE_START_END_VERTEX_H
#define HL_REFINE_EDGE_START_END_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// The three flags go to the terminal fitting (remove short edges, short
// UV curves, the vertex-edge gap decision). The vertex with the larger
// terminal gap goes first (the start one on a tie); the other only while
// the edge still exists. Failures of the refinement or the fitting are
// logged and cleared. 0; 1 ax_getidx; 11 ax_GetEdgeVertices; 12
// hl_GetMaxGapFromVertex2RelatedEdgeTerminal; 21, 31 the first, second
// vertex.
int hl_RefineEdgeStartEndVertex(const double adTol[3], AX_ELEMENT* pzEdge, int bFirst, int bSecond, int bThird);

#endif
