// Whether a loop of edges (a temporary loop, say) runs along one inner
// loop of one of the given faces.
#ifndef SP_IS_INNER_LOOP_OF_SINGLE_FACE_H
#define SP_IS_INNER_LOOP_OF_SINGLE_FACE_H

#include "hdr/ax_ElementRecord.h"

// True when, for every edge of the loop, the edge's first UV curve on a
// face of the set lies in one and the same face loop, and that loop is not
// its face's first loop. False otherwise, also after a failure (logged).
bool sp_IsInnerLoopOfSingleFace(AX_ELEMENT* pzLoop, int nFace, AX_ELEMENT* const* apzFace);

#endif
