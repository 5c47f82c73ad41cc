// Rebuilding of the sharp edge that a bridge face stands for, from the
// intersection of the faces beside it. Not built yet beyond its contract:
// it refuses with AX_RC_NOT_AVAILABLE and a record naming itself, the body
// and the bridge unchanged, so that callers fall back to a swept face.
#ifndef SP_PROCESS_BRIDGE_FACE_H
#define SP_PROCESS_BRIDGE_FACE_H

#include "hdr/ax_ElementRecord.h"

// 0 rebuilt; 11 the intersection geometry could not be calculated; other
// codes for other failures.
int sp_ProcessBridgeFace(const double adTol[3], double dTol, double dAngle, AX_ELEMENT* pzBridgeFace);

#endif
