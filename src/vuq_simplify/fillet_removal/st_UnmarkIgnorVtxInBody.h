// Deletes the ignore-vertex marks of the body.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_UNMARKIGNORVTXINBODY_H
#define ST_UNMARKIGNORVTXINBODY_H

#include "hdr/ax_ElementRecord.h"

int st_UnmarkIgnorVtxInBody(AX_ELEMENT* pzBody);

#endif
