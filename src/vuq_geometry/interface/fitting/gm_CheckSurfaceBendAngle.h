// Whether a fitted surface folds its control net where the surface it was
// fitted from does not: the bend of the net at each control point, in u and
// in v, compared between the two.
#ifndef GM_CHECK_SURFACE_BEND_ANGLE_H
#define GM_CHECK_SURFACE_BEND_ANGLE_H

#include "nurbs/zb/zb_types.h"

// *pbBad 1 at the first control point whose net angle drops by more than
// dLimit degrees from pzOrg to pzNew, or, where pzOrg's net runs straighter
// than 170 degrees (175 for the ProE-to-ProE conversion), by more than 5
// degrees with both legs below 0.01 or 10 degrees with both below 0.02 (the
// first nRows of those two rows). bHarmonise raises orders and merges knots
// so that the two nets compare; otherwise they must match already. Neither
// input changes. 0 (the flag set or not); 1 null argument; 11, 12 copy; 13,
// 14 orders and counts; 21, 22 u, v order raising; 23 to 26 merging u knots;
// 27 to 30 merging v knots; 40 re-reading; 41 "not the same order"; 42 "not
// the same number of control point".
int gm_CheckSurfaceBendAngle(const double adTol[3], double dLimit, int nRows, int bHarmonise,
                             const NF_SURFACE* pzOrg, const NF_SURFACE* pzNew, int* pbBad);

#endif
