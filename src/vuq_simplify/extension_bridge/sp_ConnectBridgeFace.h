// Closes a bridge gap without a new face: the faces carrying the two sides
// of the gap are extended until they meet, intersected, trimmed back to the
// intersection and stitched.
#ifndef SP_CONNECT_BRIDGE_FACE_H
#define SP_CONNECT_BRIDGE_FACE_H

#include "hdr/ax_ElementRecord.h"

// Status values of sp_ConnectBridgeFace.
enum : int {
    SP_CONNECT_NOT_FINISHED = -1,
    SP_CONNECT_DONE = 0,
    SP_CONNECT_NO_INTERSECTION = 1,
    SP_CONNECT_TOO_FAR = 2,
    SP_CONNECT_INVALID_TRIM = 3,
    SP_CONNECT_NO_COMMON_EDGE = 4,
};

// pzBridgeFace the bridge-face attribute; dMaxDist above 0 limits how far
// an intersection curve may lie from the side edges (0 or less: no limit).
// 0 when the run reached an end (*piStatus tells which); 99 when an
// exception ended it (*piStatus stays -1). Statuses 1 to 4 are logged and
// leave the faces trimmed back to their own loops.
int sp_ConnectBridgeFace(AX_ELEMENT* pzBridgeFace, double dMaxDist, int* piStatus);

#endif
