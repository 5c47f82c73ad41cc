// Whether an edge carries the no-merge mark (attribute type 1000067).
#ifndef SP_IS_NO_MERGE_EDGE_H
#define SP_IS_NO_MERGE_EDGE_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_NO_MERGE_EDGE = 1000067 };

// 0; 1 null output ("NULL pointer"); 11 the related attributes.
int sp_IsNoMergeEdge(AX_ELEMENT* pzEdge, int* pbIsNoMerge);

#endif
