// Whether an edge carries the edge-boundary-to-keep mark (attribute type
// 1000052).
#ifndef SP_IS_EDGE_BOUNDARY_TO_KEEP_H
#define SP_IS_EDGE_BOUNDARY_TO_KEEP_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP = 1000052 };

// 0; 99 a null output ("pbIsEdgeBoundaryToKeep") or a failed query.
int sp_IsEdgeBoundaryToKeep(AX_ELEMENT* pzEdge, int* pbIsEdgeBoundaryToKeep);

#endif
