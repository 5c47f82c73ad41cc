// Adds supplemental planes along remaining free-edge loops and fills them.
#ifndef ST_SALVAGEREMAININGFREEEDGELOOPALLINBODY_H
#define ST_SALVAGEREMAININGFREEEDGELOOPALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_SalvageRemainingFreeEdgeLoopAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, AX_ELEMENT*);

#endif
