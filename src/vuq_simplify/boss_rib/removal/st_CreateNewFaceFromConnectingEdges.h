// A new face whose loop runs: edge 0, the chain of pair 0, edge 1, the
// chain of pair 1 (the context is not read). 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_CREATE_NEW_FACE_FROM_CONNECTING_EDGES_H
#define ST_CREATE_NEW_FACE_FROM_CONNECTING_EDGES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/boss_rib/removal/st_ExcludeOneRelatedRegionFromPlanarFace.h"

int st_CreateNewFaceFromConnectingEdges(const st_ExcludeOneRelatedRegionFromPlanarFace& zContext, AX_ELEMENT* pzFace,
    AX_ELEMENT* pzEdge0, AX_ELEMENT* pzEdge1, const st_UvcRegion& zPair0, const st_UvcRegion& zPair1,
    AX_ELEMENT** ppzNewFace);

#endif
