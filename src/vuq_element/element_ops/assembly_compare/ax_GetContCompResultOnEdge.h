// The continuity result that a model comparison keeps on an edge or a pair
// of edges: a legacy attribute of type 404 holding the edges as element
// properties ("RKX_CONT_DIFF_EDGE0", "RKX_CONT_DIFF_EDGE1") and three data
// texts (the result code; two pairs of numbers).
#ifndef AX_GET_CONT_COMP_RESULT_ON_EDGE_H
#define AX_GET_CONT_COMP_RESULT_ON_EDGE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompGeomInfo.h"

enum : int { AX_ATTR_TYPE_CONT_COMP_RESULT = vuq::AX_COMP_CONT_RESULT_ON_EDGE };

// A new continuity result in the current model (id one above the model's
// largest attribute id), attached to an assembly element made for each edge
// (so that it can speak of edges of any body) and holding the edges as
// element properties; *ppzAttr (may be null) receives it. Numbers are
// written "%25.16E" in the "C" locale, so they read back to the same double.
// 0; 3 no attribute; 5 the body of an edge, attaching to the second
// assembly element; 11 the first assembly element; 4 attaching to it; 12
// no object-model attribute or the second assembly element; 13, 14 an edge
// without object-model edge; 6 the data entries; 99. What was made before
// a failure stays.
int ax_SetContCompResultOnEdge(AX_ELEMENT* pzEdge0, AX_ELEMENT* pzEdge1, int iResult, double dFirst, double dSecond,
                               double dThird, double dFourth, AX_ELEMENT** ppzAttr);

// Every output may be null; the second edge is null when there is none.
// 0; 11 type unreadable; 12 not type 404 ("Illegal attribute type!"); 30 no
// object-model attribute; 31, 32 "RKX_CONT_DIFF_EDGE0" not one element, not
// an edge; 33, 34 the same for the second edge; 51, 52 data length
// unreadable, not 3; 60, 61, 62 a data text unreadable; 99.
int ax_GetContCompResultOnEdge(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge0, AX_ELEMENT** ppzEdge1, int* piResult,
                               double* pdFirst, double* pdSecond, double* pdThird, double* pdFourth);

#endif
