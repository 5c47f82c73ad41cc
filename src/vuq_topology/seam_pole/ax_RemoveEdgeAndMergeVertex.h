// Removing an edge and merging its two vertices into one: the edge goes
// with its UV curves (a loop left empty goes with its face), and the other
// vertex is merged into the kept one, so that the neighbouring edges meet
// there.
#ifndef AX_REMOVE_EDGE_AND_MERGE_VERTEX_H
#define AX_REMOVE_EDGE_AND_MERGE_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// iMode 1 also refines the kept vertex and fits the edge ends around it
// (failures there are logged, not returned); iFitFlag and iFitArg steer the
// fit. iKeepId: the id of the vertex to keep, -1 to choose: the one that
// must not change when only one must not, else the one with more edge
// uses, the start vertex on a tie. A kept vertex left without edge use is
// deleted. *ppzEdge null afterwards. 0; 1 null address or handle ("NULL
// pointer"); the code of the failing step otherwise; 99 an exception.
int ax_RemoveEdgeAndMergeVertex3(int iMode, int iFitFlag, int iFitArg, int iKeepId, AX_ELEMENT** ppzEdge);
int ax_RemoveEdgeAndMergeVertex2(int iMode, int iFitFlag, int iKeepId, AX_ELEMENT** ppzEdge);
int ax_RemoveEdgeAndMergeVertex(int iMode, AX_ELEMENT** ppzEdge);

#endif
