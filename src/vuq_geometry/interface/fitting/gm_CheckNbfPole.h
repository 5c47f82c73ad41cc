// The pole flags of a NURBS surface per direction: 0 none, 1 the start side
// collapsed to a point, 2 the end side, 3 both. Flags the surface holds as
// -1 (not determined) are decided by the degeneracy check on the control
// points (gr_CheckDgnOfNbf).
#ifndef GM_CHECK_NBF_POLE_H
#define GM_CHECK_NBF_POLE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; outputs may be null. The
// decided flags are stored. gr_CheckNbfPole2's codes (0; 11, 21 a flag
// unreadable; 12, 22 the check; 13, 23 not stored).
int gm_CheckNbfPole(const double adTol[3], NF_SURFACE* pzSurface, int* piUPole, int* piVPole);
// As gm_CheckNbfPole; with bNoStore non-zero the decided flags are only reported.
int gm_CheckNbfPole2(const double adTol[3], NF_SURFACE* pzSurface, int bNoStore, int* piUPole, int* piVPole);
// Undecided flags decided and stored, collapsed boundaries made one point
// (gr_SetNbfPoleFlag2). dDegenLimit counts only above the fitting tolerance,
// which applies otherwise; -1 for the default.
int gm_SetNbfPoleFlag2(const double adTol[3], double dDegenLimit, NF_SURFACE* pzSurface);

#endif
