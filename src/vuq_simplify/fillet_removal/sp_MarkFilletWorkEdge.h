// The fillet work-edge mark: an attribute of type 1000073 in the edge's
// body, related to the edge, whose one data record is the work-edge id as
// decimal text. Edges that bound a gap to be filled carry it; the filling
// steps find them by it.
#ifndef SP_MARK_FILLET_WORK_EDGE_H
#define SP_MARK_FILLET_WORK_EDGE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

enum : int { SP_ATTR_TYPE_FILLET_WORK_EDGE = 1000073 };

// Marks the edge with the id unless it is a work edge already (its mark
// and id stay). 0; 1 the test failed; 11 body; 12 largest id; 13 creation;
// 14 attaching; 15 buffer; 16 the id entry could not be written. A failed
// marking leaves no mark.
int sp_MarkFilletWorkEdge(AX_ELEMENT* pzEdge, int32_t iId);
// *pbFlag 1 when the edge carries a mark; the id of its first mark (in
// relation order) when asked for. 0; 1 null flag; 11 listing; 12 reading.
int sp_IsFilletWorkEdge2(AX_ELEMENT* pzEdge, int* pbFlag, int32_t* piId);
int sp_IsFilletWorkEdge(AX_ELEMENT* pzEdge, int* pbFlag);
// One mark: its related elements (ax_calloc, the caller's) and its id (1
// when the record holds no number or one beyond 32 bits). A mark without related elements
// writes nothing. 0; 11 listing; 12 allocation; 13 "Related element should
// be edge"; 21 data.
int sp_GetInfoFilletWorkEdge(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge, int32_t* piId);
// The marks of a body (ax_GetAllAttributeTypeOwner's result).
int sp_GetAllWorkEdgeAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
