// Whether a new 3D curve may replace the curve of a manifold edge: a
// rejection is an answer, not an error.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, leaving *pbReject as it was, so that callers install
// nothing.
#ifndef HL_VALIDATE_REPLACING_EDGE_GEOM_H
#define HL_VALIDATE_REPLACING_EDGE_GEOM_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// bLoop switches on the terminal and loop self-intersection tests, bRough
// the terminal test and a relaxed vertex-gap test, bJump forces the jump
// test. *pbReject 1: do not use the new curve. 0, or a positive code.
int hl_ValidateReplacingEdgeGeom(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzNew, int bLoop, int bRough,
                                 int bJump, int* pbReject);

#endif
