// The pole flags of a NURBS surface per direction: 0 none, 1 the start side
// collapsed to a point, 2 the end side, 3 both. Flags the surface holds as
// -1 (not determined) are decided by the degeneracy check on the control
// points (gr_CheckDgnOfNbf) and stored on it.
#ifndef GM_CHECK_NBF_POLE_H
#define GM_CHECK_NBF_POLE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; outputs may be null. 0; 1
// null tolerances or surface; 2 the degeneracy test failed.
int gm_CheckNbfPole(const double adTol[3], NF_SURFACE* pzSurface, int* piUPole, int* piVPole);

#endif
