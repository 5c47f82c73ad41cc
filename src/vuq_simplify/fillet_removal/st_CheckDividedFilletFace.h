// Checks the fillet faces made by the division (ids above iMaxFaceId).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_CHECKDIVIDEDFILLETFACE_H
#define ST_CHECKDIVIDEDFILLETFACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int st_CheckDividedFilletFace(_AX_BODY* pzBody, int32_t iMaxFaceId);

#endif
