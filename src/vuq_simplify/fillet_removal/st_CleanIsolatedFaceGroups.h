// Deletes the face groups of the body not connected to the edge of the id.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_CLEANISOLATEDFACEGROUPS_H
#define ST_CLEANISOLATEDFACEGROUPS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int st_CleanIsolatedFaceGroups(_AX_BODY* pzBody, int32_t iEdgeId);

#endif
