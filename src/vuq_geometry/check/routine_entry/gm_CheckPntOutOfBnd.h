// Whether a point near a surface boundary lies beyond it, with the current
// model's calculation tolerances, settings and tolerances 0 and 3.
#ifndef GM_CHECK_PNT_OUT_OF_BND_H
#define GM_CHECK_PNT_OUT_OF_BND_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adFoot: the point's foot on boundary fBnd (1 v-start, 2 v-end, 3 u-start,
// 4 u-end) at dFootParam. *piOut 1 when the point lies outside or within
// dTol of the foot; pdSigned (may be null) the distance along the outward
// vector. The two points are read from copies. 0, the code of a failed
// tolerance read (logged) or the routine's.
int gm_CheckPntOutOfBnd(double dTol, const double adPoint[3], const double adFoot[3], double dFootParam, int32_t fBnd,
                        NF_SURFACE* pzSurface, int32_t* piOut, double* pdSigned);

#endif
