// Grouping an unordered set of edges into edge loops by topology alone:
// edges connect through shared vertices. Closed-only mode removes dangling
// chains first and backtracks until a loop closes; a loop that passes one
// vertex twice is split there. Chain mode puts every edge into exactly one
// chain, open or closed. Degenerate edges never enter a loop.
#ifndef AX_CLASSIFY_EDGES_INTO_EDGE_LOOPS_H
#define AX_CLASSIFY_EDGES_INTO_EDGE_LOOPS_H

#include "hdr/ax_ElementRecord.h"

// *pnLoop the number of loops, in the order found; the sizes (ax_calloc
// int array) and the loops (ax_calloc array of ax_calloc edge arrays in
// walking order) when asked for, nothing for no loop. The caller frees each
// edge array and both arrays with ax_free. 0 (also for no loop); 1 "NULL
// pointer" (null *pnLoop, or edges missing); 12 ax_GetEdgeCurve; 13
// ax_GetCurveDegenFlag; 14 st_CullDanglingEdges; 21 st_SearchLoopFromEdge;
// 22 st_StoreResultLoop; 99 an exception. A failure hands out nothing.
int ax_ClassifyEdgesIntoEdgeLoops(int nEdge, AX_ELEMENT** apzEdge, int bClosedOnly, int* pnLoop,
                                  int** ppnLoopSize, AX_ELEMENT**** ppapzLoopEdge);

#endif
