// Private to the surface approximation: whether a plain net needs it.
#ifndef ST_DECIDE_TO_APPROXIMATE_SURFACE_H
#define ST_DECIDE_TO_APPROXIMATE_SURFACE_H

#include "nurbs/zb/zb_types.h"

enum : int {
    ST_APX_NOT_NEEDED = 0,
    ST_APX_MANY_CPT = 1,
    ST_APX_REQUIRED = 2,
};

// *piDecision one of the above, from the switches and the current model's
// tolerances. 0; 1 null arguments; else the failing read's code.
int DecideToApproximateSurface(NF_SURFACE* pzSurface, int* piDecision);

#endif
