// Straight iso-lines of a surface in one parameter direction.
#ifndef GM_CHECK_NBF_LINEAR_ISO_H
#define GM_CHECK_NBF_LINEAR_ISO_H

#include "nurbs/zb/zb_types.h"

// Direction 0: the lines running in u (v fixed); 1: running in v. *piStraight
// 1 when every iso-line sampled at nDensity per span of the other direction
// is straight (a control net that is straight in the direction decides
// without sampling); adRange (optional) then the shortest and longest
// distance between the ends of the sampled lines. 0; 1 "NULL pointer"; 2
// "invalid direction"; 11 sampling; 12, 13 range; 21 control-net test;
// 31, 23, 33 iso-line, length, line test; 31 to 34 the range ends.
int gm_CheckNbfLinearIso(const double adTol[3], NF_SURFACE* pzSurface, int iDir, int nDensity, int* piStraight,
                         double adRange[2]);

#endif
