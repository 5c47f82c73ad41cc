// The largest distance from a vertex to the edge ends of its vertex-edge
// uses.
#ifndef HL_GET_MAX_GAP_FROM_VERTEX2_RELATED_EDGE_TERMINAL_H
#define HL_GET_MAX_GAP_FROM_VERTEX2_RELATED_EDGE_TERMINAL_H

#include "hdr/ax_ElementRecord.h"

// -1.0 for a vertex without uses. 0; -1 a null output ("NULL pointer");
// 11 the walk over the uses failed; 99 an exception.
int hl_GetMaxGapFromVertex2RelatedEdgeTerminal(AX_ELEMENT* pzVertex, double* pdMaxGap);

#endif
