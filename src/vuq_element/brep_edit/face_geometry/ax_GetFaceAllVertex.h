// What surrounds a face: the vertices at which its uv-curves start in loop
// order, every edge that meets one of those vertices, every other face that
// shares an edge with it. Arrays come from ax_calloc (freed with ax_free)
// and are handed out only when the count is above 0.
#ifndef AX_GET_FACE_ALL_VERTEX_H
#define AX_GET_FACE_ALL_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// With bDistinct each vertex once (first use kept). 0; 99 on any failure
// (a missing output among them), logged under the function's name.
int ax_GetFaceAllVertex(AX_ELEMENT* pzFace, int bDistinct, int* pnVertex, AX_ELEMENT*** ppzVertex);
// Each edge once, in first-seen order.
int ax_GetFaceAllAroundEdge(AX_ELEMENT* pzFace, int* pnEdge, AX_ELEMENT*** ppzEdge);
// The outputs start as 0 and null; the face itself is never listed.
int ax_GetFaceNeighborhood(AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** ppzFace);

#endif
