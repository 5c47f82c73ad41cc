// Whether every face connected to the face is a hole wall.
#ifndef ST_IS_SURROUNDED_BY_WALL_H
#define ST_IS_SURROUNDED_BY_WALL_H

#include "hdr/ax_ElementRecord.h"

// Raises after logging when it cannot answer.
bool st_IsSurroundedByWall(AX_ELEMENT* pzFace);

#endif
