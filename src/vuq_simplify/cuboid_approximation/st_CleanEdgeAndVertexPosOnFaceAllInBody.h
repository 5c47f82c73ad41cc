// Moves edges and vertices onto the planes of their faces.
#ifndef ST_CLEANEDGEANDVERTEXPOSONFACEALLINBODY_H
#define ST_CLEANEDGEANDVERTEXPOSONFACEALLINBODY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CleanEdgeAndVertexPosOnFaceAllInBody(_AX_BODY*);

#endif
