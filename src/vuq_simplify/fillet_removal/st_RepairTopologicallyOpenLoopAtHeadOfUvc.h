// Closes the loop at the head of a uv-curve: the tail vertex of the previous
// uv-curve is merged into the head vertex of this one.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_REPAIRTOPOLOGICALLYOPENLOOPATHEADOFUVC_H
#define ST_REPAIRTOPOLOGICALLYOPENLOOPATHEADOFUVC_H

#include "hdr/ax_ElementRecord.h"

int st_RepairTopologicallyOpenLoopAtHeadOfUvc(AX_ELEMENT* pzUvc);

#endif
