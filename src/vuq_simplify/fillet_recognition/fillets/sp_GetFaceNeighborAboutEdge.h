// The face across one edge of a face.
#ifndef SP_GET_FACE_NEIGHBOR_ABOUT_EDGE_H
#define SP_GET_FACE_NEIGHBOR_ABOUT_EDGE_H

#include "hdr/ax_ElementRecord.h"

// *ppzNeighbor: null when the edge has only this face, the other face when
// it has two (the face itself for an edge it uses twice). 0; 1 a null
// argument ("NULL pointer"); 11 the faces of the edge; 21 "invalid num of
// linked faces" (more than two); 31 "the edge is not linked to the face".
int sp_GetFaceNeighborAboutEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzNeighbor);

#endif
