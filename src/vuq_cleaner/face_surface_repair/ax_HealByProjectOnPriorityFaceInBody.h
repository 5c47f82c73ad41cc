// Gap edges healed by projection onto the face with priority.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_HEAL_BY_PROJECT_ON_PRIORITY_FACE_IN_BODY_H
#define AX_HEAL_BY_PROJECT_ON_PRIORITY_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByProjectOnPriorityFaceAll();
int ax_HealByProjectOnPriorityFaceInBody(AX_ELEMENT* pzBody);

#endif
