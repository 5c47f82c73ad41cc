// The edges that two faces or two groups of faces have in common, and the
// edges that bound a group of faces. Arrays come from ax_calloc (freed with
// ax_free), null when there is none.
#ifndef AX_GET_FACE_FACE_COMMON_EDGES_H
#define AX_GET_FACE_FACE_COMMON_EDGES_H

#include "hdr/ax_ElementRecord.h"

struct QVector;

// Appends to the vector the edges both faces use, in the order of the first
// face's edge list (an edge listed twice there is appended twice). 0; 99.
int ax_QGetFaceFaceCommonEdges(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, QVector* pzEdges);
// The same for the face with every face of the group, in group order.
// 0; 20.
int ax_GetFaceFaceGroupCommonEdges(AX_ELEMENT* pzFace, QVector* pzGroup, QVector* pzEdges);
// The same as count and array. 0; 10 null count; 20 the common edges.
int ax_GetFaceFaceCommonEdges(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, int* pnEdge, AX_ELEMENT*** ppzEdge);
// The non-degenerate edges of the group used fewer than twice by it (with
// bWithinGroup) or fewer times than they have faces (without: they also
// bound faces outside), in collection order. *pbNonManifold (may be null)
// is set to 1 when an edge is used more than twice; never cleared.
// 0; 99.
int ax_GetBoundaryEdgesOfConnectedFaces2(int nFace, AX_ELEMENT** apzFace, int bWithinGroup, int* pnEdge,
                                         AX_ELEMENT*** ppzEdge, int* pbNonManifold);
int ax_GetBoundaryEdgesOfConnectedFaces(int nFace, AX_ELEMENT** apzFace, int* pnEdge, AX_ELEMENT*** ppzEdge);
// The edges that bound both groups, in element-id order. 0; 99.
int ax_Get2FaceGroupsCommonEdges(int nFace1, AX_ELEMENT** apzFace1, int nFace2, AX_ELEMENT** apzFace2,
                                 int* piNumCommonEdge, AX_ELEMENT*** ppzCommonEdge);

#endif
