// Places S-faces around small features.
#ifndef ST_ADJUSTLOCATIONOFSFACEAROUNDSMALLFEATUREALLINBODY_H
#define ST_ADJUSTLOCATIONOFSFACEAROUNDSMALLFEATUREALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_AdjustLocationOfSFaceAroundSmallFeatureAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
