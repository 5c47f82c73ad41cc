// General steps of the same height whose side faces touch, merged group
// by group. Not built yet: it refuses with AX_RC_NOT_AVAILABLE
// and a record naming itself, the body unchanged.
#ifndef ST_MERGESTEPSWITHSAMEHEIGHTSHARINGSAMESIDE_H
#define ST_MERGESTEPSWITHSAMEHEIGHTSHARINGSAMESIDE_H

#include "hdr/ax_ElementRecord.h"

int st_MergeStepsWithSameHeightSharingSameSide(AX_ELEMENT* pzBody);

#endif
