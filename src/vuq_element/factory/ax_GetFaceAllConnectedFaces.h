// Which faces touch a face, a set of faces or a set of edges: through
// shared non-degenerate edges, or through shared vertices. Arrays come from
// ax_calloc (freed with ax_free), null when there is nothing; the array
// outputs may be null. Element-id order means ascending element id, each
// face once. 0; 99 on any failure (logged with the failed callee).
#ifndef AX_GET_FACE_ALL_CONNECTED_FACES_H
#define AX_GET_FACE_ALL_CONNECTED_FACES_H

#include "hdr/ax_ElementRecord.h"

struct QVector;

// The faces sharing a non-degenerate edge, the face excluded, in order of
// discovery.
int ax_GetFaceAllConnectedFaces(AX_ELEMENT* pzFace, int* pnFaces, AX_ELEMENT*** ppzFaces);
// Every face at any vertex of the face, the face itself included, in
// element-id order.
int ax_GetFaceAllConnectedFaces2(AX_ELEMENT* pzFace, int* pnFaces, AX_ELEMENT*** ppzFaces);
// The union of the above (bThroughVertices picks which) over the faces,
// minus the faces, in element-id order.
int ax_GetFacesAllConnectedFaces(int nFace, AX_ELEMENT** apzFace, int bThroughVertices, int* piNumConnectedFaces,
                                 AX_ELEMENT*** ppzConnectedFaces);
// The faces of the edges, or with bThroughVertices the faces at their end
// vertices, in element-id order.
int ax_GetEdgesAllConnectedFaces(int nEdge, AX_ELEMENT** apzEdge, int bThroughVertices, int* pnFaces,
                                 AX_ELEMENT*** ppzFaces);

// Vector forms: append to the caller's pointer vector, each face once
// (without overlap), the face itself never; on failure the vector keeps
// what was appended so far.
// The faces across non-degenerate edges. 0; 40 the face's edges; 50 the
// degeneracy test; 60 a connected-face step.
int ax_QGetFaceAllConnectedFaces(AX_ELEMENT* pzFace, QVector* pzFaces);
// The faces across the edges of the face's first outer loop, degenerate
// ones included; nothing without an outer loop. 0; 40; 60.
int ax_QGetFaceAllConnectedByOuterLoopFaces(AX_ELEMENT* pzFace, QVector* pzFaces);
// The previous for every face of the group; a group of more than one face
// then has its own faces erased. 0; 20 a face failed; 40 erasing.
int ax_GetFaceGroupAllConnectedByOuterLoopFaces(QVector* pzGroup, QVector* pzFaces);

#endif
