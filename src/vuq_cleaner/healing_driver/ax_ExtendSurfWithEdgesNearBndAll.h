// Surfaces extended where edges lie close to their boundaries.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_EXTEND_SURF_WITH_EDGES_NEAR_BND_ALL_H
#define AX_EXTEND_SURF_WITH_EDGES_NEAR_BND_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfWithEdgesNearBndInBody(AX_ELEMENT* pzBody);
int ax_ExtendSurfWithEdgesNearBndAll();

#endif
