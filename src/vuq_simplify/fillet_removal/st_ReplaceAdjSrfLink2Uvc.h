// Moves the fillet-adjacent-surface link of a record from one uv-curve to
// another.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_REPLACEADJSRFLINK2UVC_H
#define ST_REPLACEADJSRFLINK2UVC_H

#include "hdr/ax_ElementRecord.h"

int st_ReplaceAdjSrfLink2Uvc(AX_ELEMENT* pzAdjSrf, AX_ELEMENT* pzFromUvc, AX_ELEMENT* pzToUvc);

#endif
