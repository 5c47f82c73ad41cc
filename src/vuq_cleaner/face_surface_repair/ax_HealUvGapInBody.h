// Gaps between the UV curves of every edge healed.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_HEAL_UV_GAP_IN_BODY_H
#define AX_HEAL_UV_GAP_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_HealUvGapInBody(AX_ELEMENT* pzBody);

#endif
