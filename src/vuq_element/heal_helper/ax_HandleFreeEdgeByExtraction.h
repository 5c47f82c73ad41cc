// Free edges made by extraction: an attribute of type 16 in the edge's
// body, attached to the edge, without content.
#ifndef AX_HANDLE_FREE_EDGE_BY_EXTRACTION_H
#define AX_HANDLE_FREE_EDGE_BY_EXTRACTION_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION = 16 };

// 0; 1 null edge or no body; 11 the largest id or the creation; 12 the
// attachment (the new mark is deleted again).
int ax_MarkFreeEdgeByExtraction(AX_ELEMENT* pzEdge);
// The edge of a mark. 0; 1 null; 11 type read; 12 "Illegal attribute
// type!"; 21 the elements; 22 "invalid num of elements"; 23 the element
// type; 24 "invalid element type".
int ax_GetInfoFreeEdgeByExtractionAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);
// The body's marks (ax_calloc block, null for none). 0; 1 null; 11 list.
int ax_GetAllFreeEdgeByExtractionAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
// The edges of the body's marks; a mark that cannot be resolved is skipped
// with a warning. The block has room for every mark. 0; 1 null; 11 list;
// 12 allocation.
int ax_GetAllFreeEdgeByExtractionInBody(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** papzEdge);

#endif
