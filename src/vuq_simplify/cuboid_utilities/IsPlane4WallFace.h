// Whether a face of the approximated body was made for a wall S-face.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself (false while refused).
#ifndef IS_PLANE4_WALL_FACE_H
#define IS_PLANE4_WALL_FACE_H

#include "hdr/ax_ElementRecord.h"

bool IsPlane4WallFace(AX_ELEMENT* pzFace);

#endif
