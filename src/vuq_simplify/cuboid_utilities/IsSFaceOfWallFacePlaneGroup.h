// Whether the S-face belongs to the wall-face plane group (false while
// refused). Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error
// record naming itself.
#ifndef IS_SFACE_OF_WALL_FACE_PLANE_GROUP_H
#define IS_SFACE_OF_WALL_FACE_PLANE_GROUP_H

#include "hdr/ax_ElementRecord.h"

bool IsSFaceOfWallFacePlaneGroup(AX_ELEMENT* pzSFace);

#endif
