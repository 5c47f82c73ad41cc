// Whether a loop of edges runs along an inner loop of one face: every edge
// has its uv-curve on the side of the given faces in one and the same loop,
// and that loop is not its face's first loop.
#ifndef SP_IS_INNER_LOOP_OF_SINGLE_FACE_H
#define SP_IS_INNER_LOOP_OF_SINGLE_FACE_H

#include "hdr/ax_ElementRecord.h"

// False also after a failure, which is logged.
bool sp_IsInnerLoopOfSingleFace(AX_ELEMENT* pzLoop, int nFace, AX_ELEMENT* const* apzFace);

#endif
