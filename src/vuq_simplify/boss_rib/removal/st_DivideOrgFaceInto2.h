// The old face replaced by pieces, each bounded by one pair's chain and its
// connecting edge, with the face's inner loops (apzLoop the face's loops
// as they were); the attributes handed over (the cut-off face excluded),
// the face set updated, the pieces appended. 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_DIVIDE_ORG_FACE_INTO2_H
#define ST_DIVIDE_ORG_FACE_INTO2_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <utility>
#include <vector>

int st_DivideOrgFaceInto2(int nLoop, AX_ELEMENT* const* apzLoop, st_ElementIdSet* psetFace, AX_ELEMENT* pzFace,
    AX_ELEMENT* pzCutOffFace, const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair0,
    const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair1, AX_ELEMENT* const apzConnectingEdge[2],
    std::vector<AX_ELEMENT*>* pvPiece);

#endif
