// Two loops of a face joined into one through two connecting edges: a new
// loop of the face runs the uv-curves of pair 0, connecting edge 0, those
// of pair 1, connecting edge 1 (the edges with sense -1), and the two loops
// the pairs lay in are deleted. When one of them was the face's first loop
// before the cut (apzLoop[0] of the face's loops as they were), the new
// loop becomes the first loop. 0; 99 (logged; what was made before the
// error stays).
#ifndef ST_MERGE_INNER_LOOPS_INTO_1_H
#define ST_MERGE_INNER_LOOPS_INTO_1_H

#include "hdr/ax_ElementRecord.h"

#include <utility>

int st_MergeInnerLoopsInto1(int nLoop, AX_ELEMENT* const* apzLoop, AX_ELEMENT* pzFace,
                            const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair0,
                            const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair1, AX_ELEMENT* const apzConnectingEdge[2]);

#endif
