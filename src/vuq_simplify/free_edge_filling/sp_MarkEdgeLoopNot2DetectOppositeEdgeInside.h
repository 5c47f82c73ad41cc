// Marks a loop so that the opposite-side edge search does not look inside it.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, the model unchanged.
#ifndef SP_MARK_EDGE_LOOP_NOT2_DETECT_OPPOSITE_EDGE_INSIDE_H
#define SP_MARK_EDGE_LOOP_NOT2_DETECT_OPPOSITE_EDGE_INSIDE_H

#include "hdr/ax_ElementRecord.h"

int sp_MarkEdgeLoopNot2DetectOppositeEdgeInside(AX_ELEMENT* pzLoop);

#endif
