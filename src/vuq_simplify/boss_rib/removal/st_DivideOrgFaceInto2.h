// The old face replaced by the pieces bounded by each pair's chain and its
// edge (with the face's inner loops); the attributes handed over, the
// context's face set updated, the pieces appended. 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_DIVIDE_ORG_FACE_INTO2_H
#define ST_DIVIDE_ORG_FACE_INTO2_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/boss_rib/removal/st_ExcludeOneRelatedRegionFromPlanarFace.h"

#include <vector>

int st_DivideOrgFaceInto2(st_ExcludeOneRelatedRegionFromPlanarFace& zContext, AX_ELEMENT* pzFace,
    AX_ELEMENT* pzCutOffFace, const st_UvcRegion& zPair0, const st_UvcRegion& zPair1, AX_ELEMENT* pzEdge0,
    AX_ELEMENT* pzEdge1, std::vector<AX_ELEMENT*>& vPiece);

#endif
