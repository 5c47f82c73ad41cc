// Whether the profile of a tabulated cylinder, seen along its sweep
// direction, crosses itself.
#ifndef GM_IS_SURF_TAB_CYL_AND_SWEEPING_CURVE_SELF_INT_2D_H
#define GM_IS_SURF_TAB_CYL_AND_SWEEPING_CURVE_SELF_INT_2D_H

#include "nurbs/zb/zb_types.h"

// adTol: coincident, underflow, fitting; dDistance the distance at which the
// flattened profile touches itself. Only a tabulated cylinder is examined
// (its form attached when missing); *pbSelfInt 0 on entry, 1 when the
// profile projected along the sweep crosses itself. 0; 1 "null pointer"; 2
// type; 3 analytic check; 4 analytic attach; 5 form; 11 form data; 12
// closed flag; 13 profile start; 14 frame; 15 transformation; 21 the
// self-intersection test.
int gm_IsSurfTabCylAndSweepingCurveSelfInt2D(const double adTol[3], double dDistance, NF_SURFACE* pzSurface,
                                             int* pbSelfInt);

#endif
