// The loops of the two pairs joined into one loop of the face through the
// two edges. 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_MERGE_INNER_LOOPS_INTO1_H
#define ST_MERGE_INNER_LOOPS_INTO1_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/boss_rib/removal/st_ExcludeOneRelatedRegionFromPlanarFace.h"

#include <vector>

int st_MergeInnerLoopsInto1(st_ExcludeOneRelatedRegionFromPlanarFace& zContext, AX_ELEMENT* pzFace,
    const st_UvcRegion& zPair0, const st_UvcRegion& zPair1, AX_ELEMENT* pzEdge0, AX_ELEMENT* pzEdge1,
    const std::vector<AX_ELEMENT*>& vNewFace);

#endif
