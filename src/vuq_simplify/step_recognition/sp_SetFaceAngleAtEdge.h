// The angle (radians) between the normals of a wall and of the face beyond
// an edge, kept on the edge as "$SpFaceAngleAtEdge" by general-step
// recognition and read back by simple-step recognition.
#ifndef SP_SET_FACE_ANGLE_AT_EDGE_H
#define SP_SET_FACE_ANGLE_AT_EDGE_H

#include "hdr/ax_ElementRecord.h"

// 0 (also when the edge has no format-3 element: nothing is kept); 99.
int sp_SetFaceAngleAtEdge(AX_ELEMENT* pzEdge, double dAngle);
// The stored angle, -1 when there is none or after a failure.
double sp_GetFaceAngleAtEdge(AX_ELEMENT* pzEdge);

#endif
