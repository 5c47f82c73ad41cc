// Splitting a vertex shared by loops that only touch there: the edge ends
// at the vertex are grouped by the loops that connect them, and every group
// but the first moves onto a copy of the vertex of its own.
//
// Two edge ends join a group when a given loop uses both edges, or when a
// loop outside the given ones arrives at the vertex along one and leaves
// along the other. Groups are taken in the order of the selected loops (of
// the given loops without a selection).
#ifndef AX_SPLIT_VERTEX_BY_LOOPS_H
#define AX_SPLIT_VERTEX_BY_LOOPS_H

#include "hdr/ax_ElementRecord.h"

// pnNew and ppzNew may be null; *ppzNew (freed with ax_free) holds the new
// vertices in group order, *pnNew their count (0 when nothing was split).
// A link to an edge end of another vertex or a given loop without an edge
// at the vertex is logged with code 0 and returns 0 with nothing changed
// and the outputs untouched. 1 invalid input; 5 the vertex-edge uses; 6, 7
// allocation; 11 the UV curves of an edge; 12 the loop of a UV curve; 13
// the next UV curve; 14 the edge end of a UV curve; 21 a selected loop not
// among the given ones; 22 allocation of the output; 23 moving a group.
// Splits done before a failure stay.
int ax_SplitVertexByLoops(AX_ELEMENT* pzVertex, int nLoop, AX_ELEMENT** apzLoop, int nSelected,
                          AX_ELEMENT** apzSelected, int* pnNew, AX_ELEMENT*** ppzNew);
// All loops through the vertex, no selection, when there are at least two.
// 0; 11 the loops cannot be collected; 31 the split failed.
int ax_SplitVertexByLoopsInVertex(AX_ELEMENT* pzVertex);

#endif
