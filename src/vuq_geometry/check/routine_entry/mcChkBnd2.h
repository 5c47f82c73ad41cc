// The boundary flag of a 3D curve on a surface, with the current model's
// settings and tolerances 0 and 3.
#ifndef MC_CHK_BND2_H
#define MC_CHK_BND2_H

#include "nurbs/zb/zb_types.h"

// *piFlag: 0 on no boundary; 1 v-start, 2 v-end, 3 u-start, 4 u-end
// covered wholly, 11 to 14 in part; -1 two boundaries fit equally well.
// At the distance min(5 adTol[2], 0.01), no maximum distance, pole mode 0.
// 0, the tolerance reader's code (logged) or the routine's.
int mcChkBnd2(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int* piFlag);
// At the distance dTol.
int mcCkBdTl2(const double adTol[3], double dTol, NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int* piFlag);

#endif
