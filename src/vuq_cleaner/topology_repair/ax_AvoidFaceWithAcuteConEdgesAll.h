// Faces whose edges meet at acute angles broken so that no face keeps them.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_AVOID_FACE_WITH_ACUTE_CON_EDGES_ALL_H
#define AX_AVOID_FACE_WITH_ACUTE_CON_EDGES_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_AvoidFaceWithAcuteConEdgesAll();
int ax_AvoidFaceWithAcuteConEdgesInBody(AX_ELEMENT* pzBody);

#endif
