// The face across a uv-curve's edge. 0 and the face; -1 when there is none
// (a free edge, or only the faces left out use it); 99 on an error
// (logged). A null output is refused ("ppzNeighboFace").
#ifndef ST_GET_NEIGHBOR_FACE_H
#define ST_GET_NEIGHBOR_FACE_H

#include "hdr/ax_ElementRecord.h"

// The first face of the edge other than the uv-curve's own face.
int st_GetNeighborFace(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNeighboFace);
// The first face of the edge that is neither face A nor face B.
int st_GetNeighborFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, AX_ELEMENT** ppzNeighboFace);

#endif
