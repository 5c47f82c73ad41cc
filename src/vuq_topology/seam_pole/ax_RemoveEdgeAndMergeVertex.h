// Removing an edge and merging its two vertices into one: the UV curves of
// the edge leave their loops (loops and faces are kept), the edge goes, and
// its end vertex is merged into its start vertex.
#ifndef AX_REMOVE_EDGE_AND_MERGE_VERTEX_H
#define AX_REMOVE_EDGE_AND_MERGE_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// *ppzEdge null afterwards. 0; 1 null address or no live edge ("NULL
// pointer"); 2 the edge's UV curves cannot be read; the code of a failing
// step (ax_deluv2, ax_deledg, ax_mrrkdx); 99 an exception.
int ax_RemoveEdgeAndMergeVertex(int iOption, AX_ELEMENT** ppzEdge);

#endif
