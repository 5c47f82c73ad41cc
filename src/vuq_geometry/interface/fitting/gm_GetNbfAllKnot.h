// All knots of one parameter direction of a surface, with repeats.
#ifndef GM_GET_NBF_ALL_KNOT_H
#define GM_GET_NBF_ALL_KNOT_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// iDir 0 u, 1 v. *ppdKnot (expected null; a set pointer is logged as
// "Not_Initialized" and overwritten) gets order + control-point-count knots,
// the caller's (ax_free). 0; 1 "NULL_Input"; 2 order; 3 control-point count;
// 5 u knots; 6 v knots; 7 "Illegal Direction flag".
int gm_GetNbfAllKnot(const NF_SURFACE* pzSurface, int iDir, int32_t* pnKnot, double** ppdKnot);

#endif
