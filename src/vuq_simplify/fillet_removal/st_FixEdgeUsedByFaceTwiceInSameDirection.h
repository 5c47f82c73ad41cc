// Repairs a loop that uses the edge twice in the same direction.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_FIXEDGEUSEDBYFACETWICEINSAMEDIRECTION_H
#define ST_FIXEDGEUSEDBYFACETWICEINSAMEDIRECTION_H

#include "hdr/ax_ElementRecord.h"

int st_FixEdgeUsedByFaceTwiceInSameDirection(AX_ELEMENT* pzEdge);

#endif
