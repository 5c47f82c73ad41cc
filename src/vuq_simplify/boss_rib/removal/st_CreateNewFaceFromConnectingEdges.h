// A new face on an old face's trimmed surface, in its shell, bounded by the
// loop: connecting edge 0, the uv-curves of pair 0 (first through last),
// connecting edge 1, those of pair 1. Both edges are used with sense 1.
// *ppzNewFace the new face, null first; a null output is refused
// ("ppzNewFace") before anything is made. 0; 99 (logged).
#ifndef ST_CREATE_NEW_FACE_FROM_CONNECTING_EDGES_H
#define ST_CREATE_NEW_FACE_FROM_CONNECTING_EDGES_H

#include "hdr/ax_ElementRecord.h"

#include <utility>

int st_CreateNewFaceFromConnectingEdges(AX_ELEMENT* pzFace, AX_ELEMENT* const apzConnectingEdge[2],
                                        const std::pair<AX_ELEMENT*, AX_ELEMENT*> azPair[2], AX_ELEMENT** ppzNewFace);

#endif
