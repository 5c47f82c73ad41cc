// Whether a surface folds back on itself within a distance: two points
// closer than d whose normals point apart by more than a right angle.
#ifndef GM_CHECK_SURFACE_REVERSED_NORMAL_H
#define GM_CHECK_SURFACE_REVERSED_NORMAL_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. *pnCount (required) is 0 or
// 1: the search stops at the first pair. *ppdFindings (required; nulled on
// entry, set only when a pair was found; ax_calloc, freed by the caller with
// ax_free): (u, v) of the first point, (u, v) of the second, their distance
// and the angle between their normals in degrees. The surface may get its
// analytic form attached. 0; 1 null input; 2 closed-form test; 11, 12
// Bezier conversion in u, v; 13 control-net search; 3, 14 allocation; 4, 15
// internal error.
int gm_CheckSurfaceReversedNormal(const double adTol[3], double d, NF_SURFACE* pzSurface, int* pnCount,
                                  double** ppdFindings);

#endif
