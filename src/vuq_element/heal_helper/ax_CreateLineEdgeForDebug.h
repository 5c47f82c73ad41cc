// A straight edge between two points, drawn for inspection of intermediate
// geometry (patch boundaries, tree nodes) with a chosen look.
#ifndef AX_CREATE_LINE_EDGE_FOR_DEBUG_H
#define AX_CREATE_LINE_EDGE_FOR_DEBUG_H

#include "hdr/ax_ElementRecord.h"

// In the current body, with the next edge id, display 1, pick 1 and line
// width 2, and vertices at both ends. Points closer than the underflow
// tolerance make nothing (0, *ppzEdge untouched). ppzEdge may be null. 0;
// 99 (logged under the function's name with the failed step).
int ax_CreateLineEdgeForDebug(int iColorId, int iLineType, int iLayer, const double adStart[3], const double adEnd[3],
                              AX_ELEMENT** ppzEdge);

#endif
