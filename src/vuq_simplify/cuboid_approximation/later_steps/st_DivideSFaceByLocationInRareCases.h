// Division of S-faces by location in the cases the general division leaves.
#ifndef ST_DIVIDE_SFACE_BY_LOCATION_IN_RARE_CASES_H
#define ST_DIVIDE_SFACE_BY_LOCATION_IN_RARE_CASES_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_DivideSFaceByLocationSpecialCaseAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
