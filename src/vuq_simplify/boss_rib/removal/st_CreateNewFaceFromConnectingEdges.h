// A new face on the old face's surface and shell whose loop runs: edge 0,
// the chain of pair 0, edge 1, the chain of pair 1. 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_CREATE_NEW_FACE_FROM_CONNECTING_EDGES_H
#define ST_CREATE_NEW_FACE_FROM_CONNECTING_EDGES_H

#include "hdr/ax_ElementRecord.h"

#include <utility>

int st_CreateNewFaceFromConnectingEdges(AX_ELEMENT* pzFace, AX_ELEMENT* const apzConnectingEdge[2],
    const std::pair<AX_ELEMENT*, AX_ELEMENT*> azPair[2], AX_ELEMENT** ppzNewFace);

#endif
