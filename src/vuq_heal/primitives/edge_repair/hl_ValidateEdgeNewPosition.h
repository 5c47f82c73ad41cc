// Whether a new 3D curve of an edge is topologically acceptable on the
// edge's faces: it must not cross the face's other edges, and the edge must
// not jump over other edges on its way from the old curve to the new one.
// The test works in a plane fitted to each face's loops.
#ifndef HL_VALIDATE_EDGE_NEW_POSITION_H
#define HL_VALIDATE_EDGE_NEW_POSITION_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// The validation states.
enum : int {
    HL_POSITION_UNDECIDED = -1,
    HL_POSITION_ACCEPTABLE = 0,
    HL_POSITION_CROSSES_EDGE = 1,
    HL_POSITION_JUMPS_EDGE = 2,
};

// Faces in array order; *piState (set by the caller, normally 0) becomes 1
// or 2 at the first face that finds a crossing or a jump, -1 for a face
// without usable plane. bCheckCurve adds the crossing test of the new
// curve itself. Neither curve is changed. 0; 11 "illegal input"; 15 a face
// failed; 99 exception.
int hl_ValidateEdgeNewPosition(const double adTol[3], AX_ELEMENT* pzEdge, const NW_CURVE* pzNewCurve, int bCheckCurve,
                               int nFace, AX_ELEMENT* const* apzFace, int* piState);

#endif
