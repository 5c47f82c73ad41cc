// Two loops of a face joined into one through two connecting edges (apzLoop
// the face's loops as they were). 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_MERGE_INNER_LOOPS_INTO1_H
#define ST_MERGE_INNER_LOOPS_INTO1_H

#include "hdr/ax_ElementRecord.h"

#include <utility>

int st_MergeInnerLoopsInto1(int nLoop, AX_ELEMENT* const* apzLoop, AX_ELEMENT* pzFace,
    const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair0, const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair1,
    AX_ELEMENT* const apzConnectingEdge[2]);

#endif
