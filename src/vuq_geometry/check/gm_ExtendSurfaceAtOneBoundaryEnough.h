// Extension of a surface at one boundary far enough, with the current
// model's tolerances and settings.
#ifndef GM_EXTEND_SURFACE_AT_ONE_BOUNDARY_ENOUGH_H
#define GM_EXTEND_SURFACE_AT_ONE_BOUNDARY_ENOUGH_H

#include "nurbs/zb/zb_types.h"

// adTol: the calculation tolerances; iBnd 1 u-min, 2 u-max, 3 v-min, 4
// v-max; iFlag the extension mode. The geometry routine's result (0 with
// *ppzOut, -1 not reachable, or its code); the tolerance reader's code
// when model tolerance 0 or 3 cannot be read.
int gm_ExtendSurfaceAtOneBoundaryEnough(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength,
                                        int iFlag, NF_SURFACE** ppzOut, double* pdRatio);

#endif
