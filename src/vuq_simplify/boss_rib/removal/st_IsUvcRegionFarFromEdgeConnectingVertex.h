// Whether the chain of uv-curves leaves the line from vertex A to vertex B
// by more than the distance (on an outer loop with the side flag, only on
// the face's side of the line). Errors are logged and raised again.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_IS_UVC_REGION_FAR_FROM_EDGE_CONNECTING_VERTEX_H
#define ST_IS_UVC_REGION_FAR_FROM_EDGE_CONNECTING_VERTEX_H

#include "hdr/ax_ElementRecord.h"

bool st_IsUvcRegionFarFromEdgeConnectingVertex(double dDist, AX_ELEMENT* pzVertexA, AX_ELEMENT* pzVertexB, int nUvc,
    AX_ELEMENT* const* apzUvc, unsigned char bySide);

#endif
