// Repairs the convexity of cuboid edges.
#ifndef ST_ADJUSTCONVEXITYOFCUBOIDEDGEALLINBODY_H
#define ST_ADJUSTCONVEXITYOFCUBOIDEDGEALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_AdjustConvexityOfCuboidEdgeAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
