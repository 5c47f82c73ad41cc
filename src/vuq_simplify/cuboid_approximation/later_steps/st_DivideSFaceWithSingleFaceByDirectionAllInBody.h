// Divides faces that each form one S-face by direction and marks fillet-related faces.
#ifndef ST_DIVIDESFACEWITHSINGLEFACEBYDIRECTIONALLINBODY_H
#define ST_DIVIDESFACEWITHSINGLEFACEBYDIRECTIONALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_DivideSFaceWithSingleFaceByDirectionAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
