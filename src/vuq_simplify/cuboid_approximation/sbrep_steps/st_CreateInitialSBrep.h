// Builds the first S-brep of the input body of the approximation.
#ifndef ST_CREATEINITIALSBREP_H
#define ST_CREATEINITIALSBREP_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CreateInitialSBrep(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
