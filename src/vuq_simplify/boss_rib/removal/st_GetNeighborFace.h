// The face across a uv-curve's edge other than the uv-curve's own face (or
// other than both faces given). 0 and the face; -1 when there is none; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_GET_NEIGHBOR_FACE_H
#define ST_GET_NEIGHBOR_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_GetNeighborFace(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNeighboFace);
int st_GetNeighborFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, AX_ELEMENT** ppzNeighboFace);

#endif
