// The edge of the body with the largest id not above iBound (null when none).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_GETLASTEXISTINGEDGE_H
#define ST_GETLASTEXISTINGEDGE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int st_GetLastExistingEdge(_AX_BODY* pzBody, int32_t iBound, AX_ELEMENT** ppzEdge);

#endif
