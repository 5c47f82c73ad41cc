// A face with acutely connected edges avoided.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_AVOID_FACE_WITH_ACUTE_CON_EDGES_H
#define ST_AVOID_FACE_WITH_ACUTE_CON_EDGES_H

#include "hdr/ax_ElementRecord.h"

int st_AvoidFaceWithAcuteConEdges(AX_ELEMENT* pzFace);

#endif
