// Removal of the chains that hang from an edge graph: shared by the
// topological and the planar edge-loop classification.
#ifndef ST_CULL_DANGLING_EDGES_H
#define ST_CULL_DANGLING_EDGES_H

#include "hdr/ax_ElementRecord.h"

// Drops from the array, order kept, every chain that hangs from a free end
// up to the first vertex where three or more of the edges meet; a chain
// free at both ends goes whole. *pnEdge becomes the kept count. A failure
// on one edge is logged and the culling goes on. 0.
int st_CullDanglingEdges(int* pnEdge, AX_ELEMENT** apzEdge);

#endif
