// The face across an edge from a group of faces: the first face of the
// edge that is not in the set. 0 and the face; -1 when none; 99 on an
// error (logged). A null output is refused ("ppzNeighborFace").
#ifndef ST_GET_NEIGHBOR_FACE_OF_FACE_GROUP_H
#define ST_GET_NEIGHBOR_FACE_OF_FACE_GROUP_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

int st_GetNeighborFaceOfFaceGroup(AX_ELEMENT* pzEdge, const st_ElementIdSet& setFace, AX_ELEMENT** ppzNeighborFace);

#endif
