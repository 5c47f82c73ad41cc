// An isolated full-boundary face deleted, its attributes handed to its surface.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_REMOVE_FULL_BND_FACE_H
#define ST_REMOVE_FULL_BND_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_RemoveFullBndFace(AX_ELEMENT* pzFace);

#endif
