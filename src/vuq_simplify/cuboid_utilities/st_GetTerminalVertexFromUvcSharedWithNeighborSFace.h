// The terminal vertices of the uv curves an ST-edge shares with the S-face
// across it.
#ifndef ST_GET_TERMINAL_VERTEX_FROM_UVC_SHARED_WITH_NEIGHBOR_SFACE_H
#define ST_GET_TERMINAL_VERTEX_FROM_UVC_SHARED_WITH_NEIGHBOR_SFACE_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself; apzVertex is left untouched.
int st_GetTerminalVertexFromUvcSharedWithNeighborSFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzOtherSTEdge,
                                                       void* pvReserved, AX_ELEMENT* apzVertex[2]);

#endif
