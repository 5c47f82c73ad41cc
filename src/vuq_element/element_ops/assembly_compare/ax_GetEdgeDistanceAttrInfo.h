// The distance attributes of a model comparison: how far an edge, a face or
// a vertex of one model lies from the other model. Edge and face
// attributes relate the element and, for a measured distance (kind 3), its
// counterpart ("$RelElem"); the kind, the number of places and the arrays
// of places, directions and distances are properties named after the
// element kind ("$rkd-edge-dist-*", "$rkd-face-dist-*").
#ifndef AX_GET_EDGE_DISTANCE_ATTR_INFO_H
#define AX_GET_EDGE_DISTANCE_ATTR_INFO_H

#include "hdr/ax_ElementRecord.h"

// Kinds of an edge or face distance: 1 and 2 no distance in range (places
// only), 3 measured against a counterpart, 4 measured on the face alone.
enum : int { AX_DIST_KIND_MEASURED = 3, AX_DIST_KIND_FACE_ONLY = 4 };

// Every output may be null. Arrays handed out (places: 2n values for kind 1
// of an edge, n for kind 2, 2n for kind 3; faces 4n, 2n, 4n, 2n for kinds 1
// to 4; directions 3n and distances n for kinds 3 and 4) come from
// ax_calloc and are freed by the caller with ax_free; the counterpart is
// null unless the kind is 3; the group -1 when none is stored. With only
// the element, the counterpart and the kind asked for, the value
// properties are not read. 0; 10 null input; 20 no object-model attribute
// or related elements that cannot be resolved; 30 no kind; 40 one related
// element expected; 60 two related elements expected; 90 kind out of
// range; 100-250 a number or an array missing or of the wrong length; 99.
int ax_GetEdgeDistanceAttrInfo(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzCounterpart = nullptr,
                               int* piKind = nullptr, int* pnPlace = nullptr, double** ppdPlace = nullptr,
                               double** ppdDirection = nullptr, double** ppdDistance = nullptr,
                               int* piDiffGroup = nullptr);
int ax_GetFaceDistanceAttrInfo(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzCounterpart = nullptr,
                               int* piKind = nullptr, int* pnPlace = nullptr, double** ppdPlace = nullptr,
                               double** ppdDirection = nullptr, double** ppdDistance = nullptr,
                               int* piDiffGroup = nullptr);
// The vertex of a vertex distance attribute ("$rkd-vertex-dist-diff-vertex",
// one entry) and, when asked, the kind (1 out of range: a stored distance
// below -0.5, given as -1; 2 measured), the distance and the group; every
// output may be null. 0; 10 null attribute; 20 no object-model attribute;
// 30 not exactly one entry; 40 the entry is no vertex; 50 the vertex has
// no handle; 60, 70 distance, group missing; 99.
int ax_GetVertexDistanceAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, int* piKind = nullptr,
                             double* pdDistance = nullptr, int* piDiffGroup = nullptr);

// Creators. Kind 1 or 2 take the places alone; kind 3 the counterpart,
// directions and distances too; kind 4 (faces) directions and distances
// without counterpart. Edge and face attributes go to the current model's
// own component (type 418 for a target-side edge, else 401; faces 402);
// vertex attributes (406) to the vertex's owner, kind 2 storing the
// distance, any other kind -1. 0; 10 invalid input; 20 values the kind does
// not take; 30 values the kind needs missing; 45 no model session; 50 no
// model component; 60 no attribute created (vertex: 20 no object-model
// vertex, 30 no owner, 40 no attribute); 99.
int ax_SetEdgeDistanceAttr(AX_ELEMENT* pzEdge, AX_ELEMENT* pzCounterpart, int iKind, int nPlace, const double* adPlace,
                           const double* adDirection, const double* adDistance, int iDiffGroup, int bTarget);
int ax_SetFaceDistanceAttr(AX_ELEMENT* pzFace, AX_ELEMENT* pzCounterpart, int iKind, int nPlace, const double* adPlace,
                           const double* adDirection, const double* adDistance, int iDiffGroup);
int ax_SetVertexDistanceAttr(AX_ELEMENT* pzVertex, int iKind, double dDistance, int iDiffGroup);

#endif
