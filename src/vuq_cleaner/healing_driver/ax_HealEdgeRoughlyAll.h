// Gap edges healed roughly.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_HEAL_EDGE_ROUGHLY_ALL_H
#define AX_HEAL_EDGE_ROUGHLY_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_HealEdgeRoughlyInBody(AX_ELEMENT* pzBody);
int ax_HealEdgeRoughlyAll();

#endif
