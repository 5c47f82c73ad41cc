// The cylinder form record of a NURBS surface known to be a cylinder or a
// piece of one.
#ifndef NF_CL_NF_CY_H
#define NF_CL_NF_CY_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// adPair (pnttol, undflw); iRotDir 0 turns in u, 1 in v (-1 refused);
// bSweep nonzero takes the angular range [0, sweep of the bottom circle],
// else the boundary range. The new record goes to *ppzCyl (the caller's) and
// the normal-direction flag to *piNrmDir when given. 0; 1 null output, 2
// unknown rotation, 3 extraction, 4 circle, 5 degenerate axis, 6 frame,
// 7 dimensions, 8 the setter.
int nfClNfCy(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int bSweep, NF_CYLINDER** ppzCyl,
             int* piNrmDir);

} // extern "C"

#endif
