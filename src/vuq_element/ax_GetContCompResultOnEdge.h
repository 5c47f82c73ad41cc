// The continuity result that a model comparison keeps on an edge or a pair
// of edges: a legacy attribute of type 404 holding the edges as element
// properties ("RKX_CONT_DIFF_EDGE0", "RKX_CONT_DIFF_EDGE1") and three data
// texts (the result code; two pairs of numbers).
#ifndef AX_GET_CONT_COMP_RESULT_ON_EDGE_H
#define AX_GET_CONT_COMP_RESULT_ON_EDGE_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_CONT_COMP_RESULT = 404 };

// Every output may be null; the second edge is null when there is none.
// 0; 11 type unreadable; 12 not type 404 ("Illegal attribute type!"); 30 no
// object-model attribute; 31, 32 "RKX_CONT_DIFF_EDGE0" not one element, not
// an edge; 33, 34 the same for the second edge; 51, 52 data length
// unreadable, not 3; 60, 61, 62 a data text unreadable; 99.
int ax_GetContCompResultOnEdge(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge0, AX_ELEMENT** ppzEdge1, int* piResult,
                               double* pdFirst, double* pdSecond, double* pdThird, double* pdFourth);

#endif
