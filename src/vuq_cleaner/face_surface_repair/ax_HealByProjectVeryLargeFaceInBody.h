// Gap edges of very large faces healed by projection.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_HEAL_BY_PROJECT_VERY_LARGE_FACE_IN_BODY_H
#define AX_HEAL_BY_PROJECT_VERY_LARGE_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByProjectVeryLargeFaceAll();
int ax_HealByProjectVeryLargeFaceInBody(AX_ELEMENT* pzBody);

#endif
