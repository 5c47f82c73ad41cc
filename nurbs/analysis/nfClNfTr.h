// The torus form record of a NURBS surface known to be a torus or a piece of
// one, and whether the u direction of a torus surface had to be reversed.
#ifndef NF_CL_NF_TR_H
#define NF_CL_NF_TR_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Contract as nfClNfCy; -1 "not torus" when the parallels share no axis.
// botang and topang are the lower and upper tube angle of the profile,
// measured about the tube centre from u_vec (away from the axis) towards
// n_vec. A self-intersecting torus piece that lies wholly beyond the axis
// (a lemon) has its normal-direction flag inverted. 0; 1 null output, 2
// unknown rotation, 3 extraction, 4 axis, 5 profile circle, 6 direction,
// 7 lemon test, 8 the setter.
int nfClNfTr(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int bSweep, NF_TORUS** ppzTorus,
             int* piNrmDir);

// For a surface of form type torus: 1 when its profile centre lies on the
// far side of the axis from the profile's farthest point (the u direction
// was reversed). 0; -1 "not torus"; 1 null argument, 2 not a torus, 3 unknown
// rotation, 11 extraction, 12 axis, 13 u direction.
int nfIsReversedUVecForLemonTorus(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int* pbReversed);

} // extern "C"

#endif
