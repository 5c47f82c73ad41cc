// Deletes all faces, then all edges, then all vertices of the body.
#ifndef ST_CLEARALLENTITIESINBODY_H
#define ST_CLEARALLENTITIESINBODY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_ClearAllEntitiesInBody(_AX_BODY*);

#endif
