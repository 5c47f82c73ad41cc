// Whether the edge would jump over other edges of its faces on its way to
// a new curve.
#ifndef HL_VALIDATE_EDGE_JUMPING_H
#define HL_VALIDATE_EDGE_JUMPING_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// *pbJumps 1 when the position test on all faces of the edge answers a
// jump, else 0. 0; 25 ax_GetEdgeAllFace; 35 the position test; 99
// exception.
int hl_ValidateEdgeJumping(const double adTol[3], AX_ELEMENT* pzEdge, const NW_CURVE* pzNewCurve, int* pbJumps);

#endif
