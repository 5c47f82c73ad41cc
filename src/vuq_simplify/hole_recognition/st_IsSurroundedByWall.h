// Whether a face lies among walls only.
#ifndef ST_IS_SURROUNDED_BY_WALL_H
#define ST_IS_SURROUNDED_BY_WALL_H

#include "hdr/ax_ElementRecord.h"

// True when every face connected to the face is a wall (also for none); a
// failing read gives false. A failure inside is logged and raised again.
bool st_IsSurroundedByWall(AX_ELEMENT* pzFace);

#endif
