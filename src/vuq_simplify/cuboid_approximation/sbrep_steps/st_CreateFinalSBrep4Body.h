// Builds the final S-brep of the input body with fillet handling.
#ifndef ST_CREATEFINALSBREP4BODY_H
#define ST_CREATEFINALSBREP4BODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CreateFinalSBrep4Body(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
