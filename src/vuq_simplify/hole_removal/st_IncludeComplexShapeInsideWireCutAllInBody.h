// Faces embedded inside the boundary loops of the body's wire cuts, added
// to their wire-cut attributes.
#ifndef ST_INCLUDE_COMPLEX_SHAPE_INSIDE_WIRE_CUT_ALL_IN_BODY_H
#define ST_INCLUDE_COMPLEX_SHAPE_INSIDE_WIRE_CUT_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming itself.
int st_IncludeComplexShapeInsideWireCutAllInBody(AX_ELEMENT* pzBody);

#endif
