// The edges that join two vertices.
#ifndef AX_GET_COMMON_EDGE_OF_TWO_VERTICES_H
#define AX_GET_COMMON_EDGE_OF_TWO_VERTICES_H

#include "hdr/ax_ElementRecord.h"

// *pnEdge the number of distinct edges having both vertices as ends, in
// element-id order in *papzEdge when that is given (ax_calloc, freed by
// the caller with ax_free; null when there is none). One vertex given twice
// has no common edges: *pnEdge 0 and *papzEdge left as it is. 0; 99 (a null
// count, a null vertex or a failed edge read), logged under the function's
// name.
int ax_GetCommonEdgeOfTwoVertices(AX_ELEMENT* pzVertex1, AX_ELEMENT* pzVertex2, int* pnEdge, AX_ELEMENT*** papzEdge);

#endif
