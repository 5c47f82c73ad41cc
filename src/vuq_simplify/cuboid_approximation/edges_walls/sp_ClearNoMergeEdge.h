// Removes the no-merge marks of an element, so that the cuboid approximation
// may merge across edges that an earlier merging refused.
#ifndef SP_CLEAR_NO_MERGE_EDGE_H
#define SP_CLEAR_NO_MERGE_EDGE_H

#include "hdr/ax_ElementRecord.h"

// Deletes every no-merge mark related to the element, also several of them.
// 0; 99 when the marks cannot be read or one cannot be deleted (those
// deleted before stay deleted).
int sp_ClearNoMergeEdge(AX_ELEMENT* pzElement);

#endif
