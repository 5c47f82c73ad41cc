// Breaking the body's edges at the poles of their faces' surfaces: every
// edge whose curve passes through a collapsed parameter boundary of the
// surface of one of its faces is split there, so that afterwards every pole
// lies on a vertex.
#ifndef AX_BREAK_EDGE_AT_POLE_IN_BODY_H
#define AX_BREAK_EDGE_AT_POLE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// A walk over the body's trimmed surfaces (progress 0 to 100 when
// bProgress is set) with the default tolerances; iMode 2 takes the
// relative-parameter pole test, any other the plain distance test. A
// surface that fails is reported and the others follow. 0; the first
// failing surface's code (edges broken before stay broken), or the walk's
// own code.
int ax_BreakEdgeAtPoleInBody(AX_ELEMENT* pzBody, int iMode, int bProgress);

#endif
