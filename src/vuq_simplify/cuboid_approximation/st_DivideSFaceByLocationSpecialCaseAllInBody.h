// Special-case division of S-faces by location.
#ifndef ST_DIVIDESFACEBYLOCATIONSPECIALCASEALLINBODY_H
#define ST_DIVIDESFACEBYLOCATIONSPECIALCASEALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_DivideSFaceByLocationSpecialCaseAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
