// The remove-boundary and extract-boundary marks: attributes of a fixed
// type, without data, attached to an edge whose boundary a later step
// removes or extracts; each edge carries at most one of a kind.
#ifndef SP_HANDLE_REMOVE_BOUNDARY_EDGE_ATTR_H
#define SP_HANDLE_REMOVE_BOUNDARY_EDGE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    SP_ATTR_TYPE_REMOVE_BOUNDARY_EDGE = 1000094,
    SP_ATTR_TYPE_EXTRACT_BOUNDARY_EDGE = 1000095,
};

// Each gives 0, or 99 after a record under its name (a failed callee, a
// null flag: "pbIsRemoveBoundary != 0", "pbIsExtractBoundary != 0").
// Marking a marked edge changes nothing.
int sp_MarkRemoveBoundaryEdge(AX_ELEMENT* pzEdge);
// *pbIsRemoveBoundary 1 when the edge carries the mark, else 0.
int sp_IsRemoveBoundaryEdge(AX_ELEMENT* pzEdge, int* pbIsRemoveBoundary);
// *pnEdge the marked edges of the body; *ppzEdge (when ppzEdge is given) a
// new array of them, freed by the caller with ax_free.
int sp_GetAllRemoveBoundaryEdgeInBody(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** ppzEdge);
int sp_MarkExtractBoundaryEdge(AX_ELEMENT* pzEdge);
int sp_IsExtractBoundaryEdge(AX_ELEMENT* pzEdge, int* pbIsExtractBoundary);

#endif
