// Profiles of surfaces of revolution that cross their axis.
#ifndef GM_CLEAN_REV_SURF_H
#define GM_CLEAN_REV_SURF_H

#include "nurbs/zb/zb_types.h"

// Whether the profile crosses the axis through adAxisPoint along the unit
// adAxisDir, the side of the axis being that of the control point farthest
// from it: near either end (the end lies beyond the axis) or in the middle
// (an inner control point beyond or on the axis, and the curve meets the
// axis farther than model tolerance 0 from both ends). *piCrosses 1 when it
// does, 0 on entry and otherwise. 0; 1 null argument; 11 side vector; 12
// profile check; 99 an exception.
int gm_CheckProfileCrossesAxis(const double adTol[3], const NW_CURVE* pzProfile, const double adAxisPoint[3],
                               const double adAxisDir[3], int* piCrosses);

#endif
