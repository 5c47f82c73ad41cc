// Forbid-change marks spread over the neighbourhood of faces and edges:
// a face with its edges and their vertices, an edge with its vertices.
// Marking spreads downwards only; a vertex shared by several edges keeps
// one mark, updated in place.
#ifndef AX_MARK_FORBID_CHANGE_FACE_H
#define AX_MARK_FORBID_CHANGE_FACE_H

#include "hdr/ax_ElementRecord.h"

// The marking forms: 0; 99 (a failed step, logged with its callee).
int ax_MarkForbidChangeEdge2(AX_ELEMENT* pzEdge, int iForbidType);
// Forbid type 0.
int ax_MarkForbidChangeEdge(AX_ELEMENT* pzElement);
int ax_MarkForbidChangeFace(AX_ELEMENT* pzElement);
// The edge, then its start and its end vertex.
int ax_SetForbidChangeAttrForEdge2(AX_ELEMENT* pzEdge, int iForbidType);
int ax_SetForbidChangeAttrForEdge(AX_ELEMENT* pzEdge);
// The face, then each of its edges with its vertices.
int ax_SetForbidChangeAttrForFace2(AX_ELEMENT* pzFace, int iForbidType);
int ax_SetForbidChangeAttrForFace(AX_ELEMENT* pzFace);
// For a marked face: the face, its edges and their vertices all get forbid
// type 0 (the face's own earlier type too). An unmarked face is left alone.
int ax_SetFaceForbidChangeAttrRelatedElem(AX_ELEMENT* pzFace);

// The removal forms: each element leaves its marks, and a mark is deleted
// only when no other element uses it.
// The start vertex, the end vertex, the edge: 0; 1 null; 11 the vertices;
// 12 a vertex; 13 the edge.
int ax_RemoveForbidChangeAttrForEdge(AX_ELEMENT* pzEdge);
// The face's edges, its vertices, the face: 0; 1 null; 11 the edges; 12 an
// edge; 21 the vertices; 22 a vertex; 31 the face.
int ax_RemoveForbidChangeAttrForFace(AX_ELEMENT* pzFace);
// For a marked face: its edges and their vertices; the face keeps its own
// mark. 0; 1 null; 2 the face's mark; 11 the edges; 12 an edge.
int ax_RemoveForbidChangeAttrRelatedElem(AX_ELEMENT* pzFace);

#endif
