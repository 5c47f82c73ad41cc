// The UV curves in a face of the edges that meet a vertex.
#ifndef AX_GET_NEIGHBOR_UVC_IN_FACE_H
#define AX_GET_NEIGHBOR_UVC_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Appends, for every edge at the vertex other than pzExcludedEdge (in the
// vertex's edge order), the edge's UV curve in the face; edges not on the
// face are passed over. 0; 99 after a failure, logged.
int ax_GetNeighborUvcInFace(AX_ELEMENT* pzVertex, AX_ELEMENT* pzExcludedEdge, AX_ELEMENT* pzFace,
                            std::vector<AX_ELEMENT*>* pvpzUvc);

#endif
