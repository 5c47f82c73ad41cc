// The first face of the edge outside the face set. 0 and the face; -1 none;
// 99.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, and changes nothing.
#ifndef ST_GET_NEIGHBOR_FACE_OF_FACE_GROUP_H
#define ST_GET_NEIGHBOR_FACE_OF_FACE_GROUP_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

int st_GetNeighborFaceOfFaceGroup(AX_ELEMENT* pzEdge, const st_ElementIdSet& setFace, AX_ELEMENT** ppzNeighborFace);

#endif
