// The pairs of uv-curves of the body that intersect each other.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_GETINTERSECTUVCPAIRINBODY_H
#define ST_GETINTERSECTUVCPAIRINBODY_H

#include "hdr/ax_ElementRecord.h"

#include <utility>
#include <vector>

int st_GetIntersectUvcPairInBody(_AX_BODY* pzBody, std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>* pvPair);

#endif
