// The general surface-of-revolution record of a NURBS surface already known
// to be one: the axis from a parallel (a circle of the surface), the profile
// from its boundary along the axial direction, the frame refined on the
// profile.
#ifndef NA_NF_CL_NF_RV_H
#define NA_NF_CL_NF_RV_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// adPair = (pnttol, undflw). iRotDir 0: the curves of constant v are the
// parallels, 1: those of constant u. bSweep nonzero: the angular range is
// [0, sweep of the parallel measured], else it comes from the boundary. On
// success *ppzRev gets a new record (the caller's) and *piNrmDir (optional)
// the normal-direction flag, always 1. 0; 1 null output; 2 unknown rotation
// direction; 4 no parallel is a circle; 5 the profile could not be made; 6
// the record could not be made. Entries go under "nfClNfRv".
int nfClNfRv(const double adPair[2], NF_SURFACE* pzSrf, int iRotDir, int bSweep, NF_REVOLUTION** ppzRev,
             int* piNrmDir);

// The orientation flag of a general revolution: its normal always agrees
// with the frame, so *piFlag is 1. 0.
int ap_CheckSrfDir(int* piFlag);

} // extern "C"

#endif
