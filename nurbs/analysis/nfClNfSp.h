// The sphere form record of a NURBS surface known to be a sphere or a
// spherical zone.
#ifndef NF_CL_NF_SP_H
#define NF_CL_NF_SP_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Contract as nfClNfCy. topang and botang are the smaller and the larger
// polar angle of the profile's ends, measured from n_vec (0 and pi where the
// surface has a pole). 0; 1 null output, 2 unknown rotation, 3 extraction,
// 4 the calculation from the iso curves, 5 direction, 6 the setter.
int nfClNfSp(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int bSweep, NF_SPHERE** ppzSph,
             int* piNrmDir);

} // extern "C"

#endif
