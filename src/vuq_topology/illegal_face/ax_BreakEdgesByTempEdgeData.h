// The edges of two paired sliver sides, broken where their pieces end, so
// that pair k has one edge on each side.
#ifndef AX_BREAK_EDGES_BY_TEMP_EDGE_DATA_H
#define AX_BREAK_EDGES_BY_TEMP_EDGE_DATA_H

#include "vuq_topology/illegal_face/ax_TempEdgeData.h"

// nPair pieces per side (entries 0 to nPair - 1). Out (cleared first; null
// for nPair 0): per pair the edge on side one and on side two and (ppdGap
// may be null) the gap of the side-one piece; arrays from ax_calloc, the
// caller frees them. Every entry's id field is set; divided elements are
// broken in the current body with dTol (their element fields are cleared).
// 0; 1 null output ("NULL pointer"); 11, 12 memory; 13, 14 element ids;
// 22, 32 the run of a divided element; 23 the edge is gone or side one's
// break; 24, 34 a break that gave another number of edges ("Internal
// error"); 33 side two's break. Edges already broken stay broken.
int ax_BreakEdgesByTempEdgeData(double dTol, int nPair, TempEdgeData* az1, TempEdgeData* az2, AX_ELEMENT*** pppzEdge1,
                                AX_ELEMENT*** pppzEdge2, double** ppdGap);

#endif
