// Whether a 3D curve runs along a side of a surface's parameter range,
// told by the side's boundary curve (1 u-min, 2 u-max, 3 v-min, 4 v-max).
#ifndef MC_CK_BD_TL2_H
#define MC_CK_BD_TL2_H

#include "nurbs/zb/zb_types.h"

// *piOn: 0 the curve leaves the boundary curve somewhere by dTol or more;
// 1 it lies on it but does not reach both of its ends; 2 it covers it
// (its ends lie within dTol of the boundary curve's ends, in either
// order). A degenerate boundary gives 0. dLimit and iMode are accepted for
// the callers' sake and do not change the answer. 0; 1 null arguments or a
// side outside 1..4; 2 the boundary curve; 3 an evaluation.
int gm_CrvIsOnSrfBoundary2(const double adTol[3], double dTol, double dLimit, const NW_CURVE* pzCurve,
                           NF_SURFACE* pzSurface, int iMode, int iBoundary, int* piOn);

// The boundary flag of the curve on the surface: 1 v-min, 2 v-max, 3 u-min,
// 4 u-max covered wholly, 11 to 14 the same sides in part, 0 on none. Of
// several sides the curve lies on, the nearest (smallest largest
// distance; the first on a tie). 0; 1 null arguments; 2, 3 as above.
int mcCkBdTl2_opt(const double adTol[3], double dTol, double dLimit, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve,
                  int iMode, int* piFlag);

// The boundary flag of side iBoundary (1..4) and coverage (1 part, 2 whole);
// -1 for other values.
int mc_BoundaryFlagOfSide(int iBoundary, int iCoverage);

#endif
