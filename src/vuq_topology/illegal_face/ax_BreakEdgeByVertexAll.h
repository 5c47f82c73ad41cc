// Breaking edges at the vertices that lie on them: every vertex of a set
// that lies on the inside of an edge of another set within the distance
// tolerance (the larger of model tolerances 0 and 6) is put into the edge,
// which is broken at the vertex's foot point, the new vertex merged with
// it; a vertex near an end of the edge is merged with that end instead.
// This closes T-junctions before stitching and face building.
#ifndef AX_BREAK_EDGE_BY_VERTEX_ALL_H
#define AX_BREAK_EDGE_BY_VERTEX_ALL_H

#include "hdr/ax_ElementRecord.h"

// dMinLength: break points that would leave a piece not longer than this
// are dropped (zero or less keeps all). apzVertex is the vertex table and
// is updated in place as vertices merge: a merged-away vertex's entry is
// cleared or replaced by its survivor, so entries may afterwards be null or
// repeated (null entries are passed over). bProgress reports progress once
// per edge in each pass; bMergeEnd merges the two vertices of a last piece
// shorter than the merge distance; bRefineVertex refines a survivor that
// is left with an edge gap around it.
// Outputs (both optional): every resulting edge, per input edge in order,
// its pieces from start to end or the edge itself when it was not broken;
// edges forbidden to change contribute nothing; the array is from
// ax_calloc (free with ax_free), null when empty. A failure on one edge is
// logged and that edge contributes nothing.
// 0; 1 tolerances; 2 the thread's tolerances; 3 model tolerances; 11 the
// break structures (null edge array or edge); 12 the boxes; 13 the vertex
// cells (null vertex array); 14 a candidate test; 15 the grid; 21 the
// result array. On failure nothing is handed out; merges and breaks already
// done stay. The thread's NURBS tolerances are restored on every exit.
int ax_BreakEdgeByVertexAll2(double dMinLength, int nEdge, AX_ELEMENT** apzEdge, int nVertex,
                             AX_ELEMENT** apzVertex, int bProgress, int bMergeEnd, int bRefineVertex,
                             int* pnResult, AX_ELEMENT*** pppzResult);
// The full form with no minimum length, no end merge and vertex refining.
int ax_BreakEdgeByVertexAll(int nEdge, AX_ELEMENT** apzEdge, int nVertex, AX_ELEMENT** apzVertex, int bProgress,
                            int* pnResult, AX_ELEMENT*** pppzResult);

#endif
