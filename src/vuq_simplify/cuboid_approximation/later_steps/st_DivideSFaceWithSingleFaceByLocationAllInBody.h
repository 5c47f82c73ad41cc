// Divides S-faces by location with planes.
#ifndef ST_DIVIDESFACEWITHSINGLEFACEBYLOCATIONALLINBODY_H
#define ST_DIVIDESFACEWITHSINGLEFACEBYLOCATIONALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_DivideSFaceWithSingleFaceByLocationAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
