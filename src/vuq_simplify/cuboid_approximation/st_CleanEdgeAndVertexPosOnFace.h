// Moves the face's edges and vertices onto the coordinate on the axis.
#ifndef ST_CLEAN_EDGE_AND_VERTEX_POS_ON_FACE_H
#define ST_CLEAN_EDGE_AND_VERTEX_POS_ON_FACE_H

#include "hdr/ax_ElementRecord.h"

// 0; a code on failure.
int st_CleanEdgeAndVertexPosOnFace(AX_ELEMENT* pzFace, int eAxis, double dCoordinate);

#endif
