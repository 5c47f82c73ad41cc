// Whether a new 3D curve may replace a manifold edge's curve.
// Least form: the movement, tangent-continuity and curvature-switch tests
// are made and a small move (below four fitting tolerances) is accepted; a
// larger move that would need the terminal, loop, jump or vertex-gap tests
// is accepted only when it stays below the largest vertex movement, and
// otherwise refused with AX_RC_NOT_AVAILABLE (90) and an error record naming
// this function.
#ifndef HL_VALIDATE_REPLACING_EDGE_GEOM_H
#define HL_VALIDATE_REPLACING_EDGE_GEOM_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// bLoop: the terminal and loop self-intersection tests; bRough: the
// terminal test and a relaxed vertex-gap test; bJump: the jump test always.
// *pbReject 1 when the new curve must not be used (a rejection is logged
// with code 0 and cleared). 0; 1 null reject; 2 the uv-curves; 3 not a
// manifold edge; 4 the edge's curve; 5 the movement; 11 the limit of
// modification; 12 the original-badness test; 13, 14 model tolerance 0, the
// bad-edge test; 15 the tangent-continuity test; 90 not available.
int hl_ValidateReplacingEdgeGeom(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzNew, int bLoop, int bRough,
                                 int bJump, int* pbReject);

#endif
