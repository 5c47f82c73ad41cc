// Marks an edge as one across which faces are not merged: a new attribute
// of type 1000067 on the edge, owned by its body (each call adds one).
#ifndef SP_MARK_NO_MERGE_EDGE_H
#define SP_MARK_NO_MERGE_EDGE_H

#include "hdr/ax_ElementRecord.h"

// 0; 11 body; 12 largest attribute id; 13 creation; 14 attaching.
int sp_MarkNoMergeEdge(AX_ELEMENT* pzEdge);

#endif
