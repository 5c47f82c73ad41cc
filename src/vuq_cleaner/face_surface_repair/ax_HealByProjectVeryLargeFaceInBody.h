// Gap edges of very large faces healed by projection.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_HEAL_BY_PROJECT_VERY_LARGE_FACE_IN_BODY_H
#define AX_HEAL_BY_PROJECT_VERY_LARGE_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByProjectVeryLargeFaceInBody(AX_ELEMENT* pzBody);

#endif
