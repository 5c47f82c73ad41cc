// The no-merge mark: an attribute of type 1000067, without data, attached to
// an edge across which faces are not to be merged. Marking does not look
// for a mark already there: each call adds one.
#ifndef SP_HANDLE_NO_MERGE_EDGE_H
#define SP_HANDLE_NO_MERGE_EDGE_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_NO_MERGE_EDGE = 1000067 };

// 0; 11 the edge's body; 12 its largest attribute id; 13 the attribute; 14
// attaching it (the new attribute is deleted again).
int sp_MarkNoMergeEdge(AX_ELEMENT* pzEdge);
// *pbIsNoMerge 1 when the edge carries a mark. 0; 1 a null flag ("NULL
// pointer"); 11 the edge's attributes.
int sp_IsNoMergeEdge(AX_ELEMENT* pzEdge, int* pbIsNoMerge);
// The edge a mark is attached to (*ppzEdge, when given; left alone when the
// mark is attached to nothing). 0; 11 the related elements; 13 "Related
// element should be edge".
int sp_GetInfoNoMergeEdge(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);

#endif
