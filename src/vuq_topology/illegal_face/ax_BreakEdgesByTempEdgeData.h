// The edges of the pairs of two sliver sides, broken so that pair i faces
// edge for edge: one edge per pair and side, and per pair the tolerance
// that bridges the two (their measured distance, x when unmeasurable).
//
// Least form for whole-edge records, which is what the pair builders give:
// an edge that a side lists twice would have to be broken at the pair
// ends, and that is refused with AX_RC_NOT_AVAILABLE (90) and an error
// record naming itself. Arrays (ax_calloc) belong to the caller; the
// tolerance output is optional.
#ifndef AX_BREAK_EDGES_BY_TEMP_EDGE_DATA_H
#define AX_BREAK_EDGES_BY_TEMP_EDGE_DATA_H

#include "vuq_topology/illegal_face/ax_TempEdgeData.h"

// 0; 1 null input or output; 2 a record without edge; 11 allocation; 90.
int ax_BreakEdgesByTempEdgeData(double x, int nPair, const TempEdgeData* az1, const TempEdgeData* az2,
                                AX_ELEMENT*** pppzEdge1, AX_ELEMENT*** pppzEdge2, double** ppdTol);

#endif
