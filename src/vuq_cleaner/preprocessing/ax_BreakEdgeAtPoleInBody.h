// Breaking the body's edges at the poles of their faces' surfaces.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef AX_BREAK_EDGE_AT_POLE_IN_BODY_H
#define AX_BREAK_EDGE_AT_POLE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakEdgeAtPoleInBody(AX_ELEMENT* pzBody, int iMode, int bProgress);

#endif
