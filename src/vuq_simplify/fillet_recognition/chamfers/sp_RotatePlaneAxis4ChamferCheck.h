// Re-parameterisation of a planar face before the chamfer test: the plane
// gets its u axis along the face's longest edge (projected into the plane),
// so that the rulings of a bevel strip run along a parameter direction.
#ifndef SP_ROTATE_PLANE_AXIS_4_CHAMFER_CHECK_H
#define SP_ROTATE_PLANE_AXIS_4_CHAMFER_CHECK_H

#include "hdr/ax_ElementRecord.h"

// Only an analytic plane is changed, and only when the longest edge is
// more than 15 degrees away from both axes (and their opposites). A face
// whose trimmed surface other faces share gets one of its own first. When
// the uv curves cannot be computed on the new plane, the old plane comes
// back (the failure is logged and 0 returned). 0; 99 on a failure (logged).
int sp_RotatePlaneAxis4ChamferCheck(AX_ELEMENT* pzFace);
// The start tangent of the curve of the longest edge (the first of equal
// lengths) of the face's first outer loop; -1 when that loop has no edge,
// 99 on a failure (logged).
int st_GetDominantVector(AX_ELEMENT* pzFace, double adVector[3]);

#endif
