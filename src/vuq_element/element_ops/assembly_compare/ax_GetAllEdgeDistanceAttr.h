// All distance attributes of one element at once (into parallel arrays),
// and their deletion; the single attributes are in
// ax_GetEdgeDistanceAttrInfo.h.
#ifndef AX_GET_ALL_EDGE_DISTANCE_ATTR_H
#define AX_GET_ALL_EDGE_DISTANCE_ATTR_H

#include "hdr/ax_ElementRecord.h"

// One entry per attribute related to the element (type 418 with bTarget,
// else 401; faces 402): the counterpart (null unless kind 3), the kind, the
// number of places and the three value arrays (null where the kind has
// none). Every output must be given and point at null; the arrays are new,
// freed with ax_free, value arrays one by one. 0; 10 a null element or a
// missing or filled output; 20 listing or reading an attribute failed; 30
// to 80 allocating the six arrays; 99. Arrays handed out before a failure
// stay with the caller.
int ax_GetAllEdgeDistanceAttr(AX_ELEMENT* pzEdge, int* pnAttr, AX_ELEMENT*** papzCounterpart, int** paiKind,
                              int** panPlace, double*** papdPlace, double*** papdDirection, double*** papdDistance,
                              int bTarget);
int ax_GetAllFaceDistanceAttr(AX_ELEMENT* pzFace, int* pnAttr, AX_ELEMENT*** papzCounterpart, int** paiKind,
                              int** panPlace, double*** papdPlace, double*** papdDirection, double*** papdDistance);
// Every distance attribute related to the element goes (edges: 401, then
// 418; faces 402; vertices 406). 0; 10 null element; 20 listing failed
// (what was deleted before stays deleted); 99.
int ax_DeleteAllEdgeDistanceAttr(AX_ELEMENT* pzEdge);
int ax_DeleteAllFaceDistanceAttr(AX_ELEMENT* pzFace);
int ax_DeleteAllVertexDistanceAttr(AX_ELEMENT* pzVertex);

#endif
