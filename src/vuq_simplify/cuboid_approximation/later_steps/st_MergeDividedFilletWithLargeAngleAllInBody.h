// Merges fillets divided at a large angle back together.
#ifndef ST_MERGEDIVIDEDFILLETWITHLARGEANGLEALLINBODY_H
#define ST_MERGEDIVIDEDFILLETWITHLARGEANGLEALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_MergeDividedFilletWithLargeAngleAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
