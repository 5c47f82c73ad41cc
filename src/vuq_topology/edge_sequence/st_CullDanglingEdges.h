// Removal of the chains that hang from an edge graph: shared by the
// topological and the planar edge-loop classification.
#ifndef ST_CULL_DANGLING_EDGES_H
#define ST_CULL_DANGLING_EDGES_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Drops from the array, order kept, every chain that hangs from a free end
// up to the first vertex where three or more of the edges meet; a chain
// free at both ends goes whole. *pnEdge becomes the kept count. A failure
// on one edge is logged and the culling goes on. 0.
int st_CullDanglingEdges(int* pnEdge, AX_ELEMENT** apzEdge);

// The edges of the array that are neither null nor degenerate, in order.
// Raises KtpStepError with iCurveCode or iDegenCode when an edge's curve
// or its degenerate flag cannot be read.
std::vector<AX_ELEMENT*> st_NonDegenerateEdges(int nEdge, AX_ELEMENT* const* apzEdge, int iCurveCode,
                                               int iDegenCode);

#endif
