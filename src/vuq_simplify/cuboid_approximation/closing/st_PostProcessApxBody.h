// Final repair of the approximated body.
#ifndef ST_POSTPROCESSAPXBODY_H
#define ST_POSTPROCESSAPXBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_PostProcessApxBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, AX_ELEMENT*, AX_ELEMENT*);

#endif
