// Copies of uv-curves into the loop of a new face on the same trimmed
// surface, in the forms the list walks take as visitors (uv-curve, loop
// passed as the walk's user data).
#ifndef AX_COPY_UVC_2_NEW_LOOP_H
#define AX_COPY_UVC_2_NEW_LOOP_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// A uv-curve of pzUvc's edge on the trimmed surface of the loop's face,
// with pzUvc's direction and sense, appended to the loop; pzUvc's uv
// geometry is copied with its status when that is not 0. lLoop is the loop
// (an AX_ELEMENT*). 0; 1 null arguments; 11 pzUvc's data; 12 the loop's
// face or trimmed surface; 13 the new uv-curve; 14 the geometry; 15 the
// insertion; 99.
int ax_CopyUvc2NewLoopInSameOrder(AX_ELEMENT* pzUvc, int64_t lLoop);
// The same with the direction reversed (1 for -1, -1 for 1, 0 otherwise),
// put at the front of the loop, so that a walk over a run lays it down
// reversed.
int ax_CopyUvc2NewLoopInReversedOrder(AX_ELEMENT* pzUvc, int64_t lLoop);

#endif
