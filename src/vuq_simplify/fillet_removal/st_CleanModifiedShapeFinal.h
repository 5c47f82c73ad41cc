// Cleans the shape left by the removal: the elements above the given ids and
// the modified faces (body id, face id).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_CLEANMODIFIEDSHAPEFINAL_H
#define ST_CLEANMODIFIEDSHAPEFINAL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>
#include <utility>

int st_CleanModifiedShapeFinal(_AX_BODY* pzBody, double dTol, double dAngleTol, int32_t iMaxEdgeId, int32_t iMaxFaceId,
                               const std::set<std::pair<int32_t, int32_t>>& setModifiedFace);

#endif
