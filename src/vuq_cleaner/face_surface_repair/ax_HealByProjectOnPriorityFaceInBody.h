// Gap edges healed by projection onto the face with priority.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_HEAL_BY_PROJECT_ON_PRIORITY_FACE_IN_BODY_H
#define AX_HEAL_BY_PROJECT_ON_PRIORITY_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByProjectOnPriorityFaceInBody(AX_ELEMENT* pzBody);

#endif
