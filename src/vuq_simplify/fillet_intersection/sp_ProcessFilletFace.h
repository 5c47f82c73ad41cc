// Replaces a fillet face by the intersection of its adjacent faces: 0 done;
// negative when the adjacent faces do not intersect; positive on failure.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_PROCESSFILLETFACE_H
#define SP_PROCESSFILLETFACE_H

#include "hdr/ax_ElementRecord.h"

int sp_ProcessFilletFace(const double adTol[3], double dTol, double dAngleTol, AX_ELEMENT* pzFilletFace, int iFilletId);

#endif
