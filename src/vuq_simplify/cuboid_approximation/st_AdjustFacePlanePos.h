// Moves a planar face of the axis to the position's coordinate on the axis; -1 when the face is no plane of that axis.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_ADJUST_FACE_PLANE_POS_H
#define ST_ADJUST_FACE_PLANE_POS_H

#include "hdr/ax_ElementRecord.h"

int st_AdjustFacePlanePos(AX_ELEMENT* pzFace, int eAxis, const double adPos[3]);

#endif
