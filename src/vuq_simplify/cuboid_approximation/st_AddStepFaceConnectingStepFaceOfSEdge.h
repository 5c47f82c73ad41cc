// Step faces at an S-vertex.
#ifndef ST_ADDSTEPFACECONNECTINGSTEPFACEOFSEDGE_H
#define ST_ADDSTEPFACECONNECTINGSTEPFACEOFSEDGE_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_AddStepFaceConnectingStepFaceOfSEdge(AX_ELEMENT*, _AX_BODY*);

#endif
