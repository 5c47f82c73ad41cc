// Fillet settings of the simplification environment and switches 158 and 95 for an approximation run.
#ifndef ST_SETSWITCHES_H
#define ST_SETSWITCHES_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_SetSwitches(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
