// Whether a chain of uv-curves leaves the line from vertex A to vertex B by
// more than dDistance: the chain's 3D curves are sampled (the curve's order
// as density) and measured from that line, or from A when A and B are
// closer than the model's distance tolerance. On the face's outer loop with
// bSide non-zero, only points on the far side count: those behind the
// plane through AB spanned by AB and the mean surface normal at A and B.
// False for no uv-curves. Errors are logged and raised again.
#ifndef ST_IS_UVC_REGION_FAR_FROM_EDGE_CONNECTING_VERTEX_H
#define ST_IS_UVC_REGION_FAR_FROM_EDGE_CONNECTING_VERTEX_H

#include "hdr/ax_ElementRecord.h"

bool st_IsUvcRegionFarFromEdgeConnectingVertex(double dDistance, AX_ELEMENT* pzVertexA, AX_ELEMENT* pzVertexB,
                                               int nUvc, AX_ELEMENT* const* apzUvc, unsigned char bSide);

#endif
