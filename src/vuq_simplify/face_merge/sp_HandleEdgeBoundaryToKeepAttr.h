// The boundary-to-keep mark: an attribute of type 1000052, without data,
// attached to an edge across which faces are not merged; an edge carries
// at most one.
#ifndef SP_HANDLE_EDGE_BOUNDARY_TO_KEEP_ATTR_H
#define SP_HANDLE_EDGE_BOUNDARY_TO_KEEP_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP = 1000052 };

// Each gives 0, or 99 after a record under its name (a failed callee, a
// null flag: "pbIsEdgeBoundaryToKeep").
int sp_MarkEdgeBoundaryToKeep(AX_ELEMENT* pzEdge);
// The edge leaves its marks; a mark that no element keeps any more goes.
int sp_UnmarkEdgeBoundaryToKeep(AX_ELEMENT* pzEdge);
int sp_IsEdgeBoundaryToKeep(AX_ELEMENT* pzEdge, int* pbIsEdgeBoundaryToKeep);
// *pnEdge the marked edges of the body; *ppzEdge (when ppzEdge is given) a
// new array of them, freed by the caller with ax_free.
int sp_GetBodyAllEdgeBoundaryToKeep(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** ppzEdge);

#endif
