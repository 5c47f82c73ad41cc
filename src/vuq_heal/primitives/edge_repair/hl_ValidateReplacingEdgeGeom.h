// Whether a new 3D curve may replace the curve of a manifold edge: it must
// not move too far, deform a good tangent-continuous edge, bend too
// sharply, let a terminal leave all faces, make a loop of a face intersect
// itself, jump over other edges, or open gaps at the vertices. A rejection
// is an answer, not an error.
#ifndef HL_VALIDATE_REPLACING_EDGE_GEOM_H
#define HL_VALIDATE_REPLACING_EDGE_GEOM_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// bLoop: the terminal and loop self-intersection tests; bRough: the
// terminal test and a relaxed vertex-gap test; bJump: the jump test
// whatever the movement. *pbReject 1: do not use the new curve. 0; 1 null
// pbReject; 2 ax_GetEdgeAllUvc; 3 "not manifold edge"; 4 the edge's curve;
// 5 rough movement; 11 ax_GetLimitOfMod; 12 original-badness test; 13, 14
// model tolerance 0, bad-edge test; 15 tangent-continuity test; 21 model
// tolerance 8; 22 bad-edge test at it or the loop test; 25 model tolerance
// 0 for the self-intersection test; 31 hl_ValidateEdgeJumping; 41
// vertex-gap test.
int hl_ValidateReplacingEdgeGeom(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzNewCurve, int bLoop,
                                 int bRough, int bJump, int* pbReject);

#endif
