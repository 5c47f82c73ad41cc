// Gaps between the UV curves of every edge healed.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_HEAL_UV_GAP_IN_BODY_H
#define AX_HEAL_UV_GAP_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_HealUvGapAll();
int ax_HealUvGapInBody(AX_ELEMENT* pzBody);

#endif
