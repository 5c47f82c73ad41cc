// Whether a NURBS surface has a point where its normal vanishes: the two
// partial derivatives parallel or anti-parallel within an angle.
#ifndef GM_CHECK_SURFACE_ZERO_NORMAL_H
#define GM_CHECK_SURFACE_ZERO_NORMAL_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dAngleDeg: the angle
// tolerance in degrees. *pnCount (required) is 0 or 1: the search stops at
// the first point. *ppdUvs (u, v) and *ppdAngles (degrees, the angle between
// the two vectors) are optional, from ax_calloc, freed by the caller with
// ax_free; they are nulled on entry and set only when a point was found.
// 0 the check ran; 1 null input or the analytic test failed; 2 control-net
// test; 11, 12 knot refinement in u, v; 13 control points not increased;
// 21 corner search; 22, 33 internal error; 23, 24, 34, 35 allocation;
// 31 orders and counts; 32 block search.
int gm_CheckSurfaceZeroNormal(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface, int* pnCount,
                              double** ppdUvs, double** ppdAngles);

#endif
