// The faces and the loops that use an edge at a vertex.
#ifndef AX_GET_VERTEX_ALL_FACE_H
#define AX_GET_VERTEX_ALL_FACE_H

#include "hdr/ax_ElementRecord.h"

// Each once, in the order of the vertex's edge uses and their edges'
// uv-curves. *pppz (may be null) from ax_calloc, null when none. 0; 1 null
// count; 11 the vertex's edge uses; 12 a use's edge; 13 the edge's
// uv-curves; 14 a uv-curve's face or loop; 31 no room.
int ax_GetVertexAllFace(AX_ELEMENT* pzVertex, int* pnFace, AX_ELEMENT*** pppzFace);
int ax_GetVertexAllLoop(AX_ELEMENT* pzVertex, int* pnLoop, AX_ELEMENT*** pppzLoop);

#endif
