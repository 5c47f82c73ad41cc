// The boundary flag of a 3D curve on a surface at the model's boundary
// distance.
#ifndef MC_CHK_BND2_H
#define MC_CHK_BND2_H

#include "nurbs/zb/zb_types.h"

// The flag of mcCkBdTl2_opt at the distance min(5 fitting, 0.01), second
// distance -1 and option 0.
int mcChkBnd2(const double adTol[3], NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int* piFlag);
// The same at the distance dTol.
int mcCkBdTl2(const double adTol[3], double dTol, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int* piFlag);

#endif
