// The outer loop of a new face from edges in loop order.
#ifndef ST_CREATE_TRIMMING_LOOP_4_FACE_H
#define ST_CREATE_TRIMMING_LOOP_4_FACE_H

#include "hdr/ax_ElementRecord.h"

// One uv-curve per edge, each edge run in the direction that continues the
// chain, with its 2D curve projected onto the face. 0; 99 (fewer than two
// edges, edges that do not chain, a failed creation; logged).
int st_CreateTrimmingLoop4Face(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* pzFace);

#endif
