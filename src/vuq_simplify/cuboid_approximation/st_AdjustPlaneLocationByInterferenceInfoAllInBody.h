// Places planes by interference.
#ifndef ST_ADJUSTPLANELOCATIONBYINTERFERENCEINFOALLINBODY_H
#define ST_ADJUSTPLANELOCATIONBYINTERFERENCEINFOALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_AdjustPlaneLocationByInterferenceInfoAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, bool);

#endif
