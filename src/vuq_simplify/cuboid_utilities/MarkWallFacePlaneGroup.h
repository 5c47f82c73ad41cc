// Marks an element group as the wall-face plane group.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef MARK_WALL_FACE_PLANE_GROUP_H
#define MARK_WALL_FACE_PLANE_GROUP_H

#include "hdr/ax_ElementRecord.h"

int MarkWallFacePlaneGroup(AX_ELEMENT* pzGroup);

#endif
