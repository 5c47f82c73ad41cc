// The cone form record of a NURBS surface known to be a cone or a piece of
// one.
#ifndef NF_CL_NF_CN_H
#define NF_CL_NF_CN_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Contract as nfClNfCy. The origin is the apex, botheight the distance from
// it to the larger end and topheight to the smaller one (both negated and
// exchanged when the cone opens against n_vec). 0; 1 null output, 2 unknown
// rotation, 3 extraction, 4 both end circles degenerate, 5 circle, 6 axis,
// 7 apex point, 8 frame, 9 dimensions (3 "Cylinder?" below), 10 the setter,
// 11 a degenerate generator with tilted circles.
int nfClNfCn(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int bSweep, NF_CONE** ppzCone,
             int* piNrmDir);

} // extern "C"

#endif
