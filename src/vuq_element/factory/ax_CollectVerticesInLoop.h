// The distinct vertices a loop passes through.
#ifndef AX_COLLECT_VERTICES_IN_LOOP_H
#define AX_COLLECT_VERTICES_IN_LOOP_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The start vertex in loop direction of each uv-curve in loop order, each
// once, and (when piId is given and a vertex was found) their ids in the
// same order. Arrays from ax_calloc; null when there is none. 0; 99 a null
// count or vertex output, or a failed accessor (logged).
int ax_CollectVerticesInLoop(AX_ELEMENT* pzLoop, int* pnVertex, AX_ELEMENT*** pppzVertex, int32_t** ppiId);

#endif
