// The curve through one row of a surface's control net.
#ifndef GR_GET_NBF_CPT_CRV_H
#define GR_GET_NBF_CPT_CRV_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// iDirFlag 1: the row of v index iIndex, running along u with the u order
// and knots; 0: the row of u index iIndex, running along v. Weights are
// kept, so a rational surface gives a rational curve. *ppzCurve receives a
// new curve (nwFreNbs). 0; 1 "NULL pointer"; 2 "invalid direction"; 3
// nfGetInt (also an index outside the net); 11 to 14 (along v) and 21 to
// 24 (along u) knot allocation, nfGetDbl, point allocation,
// ac_GetNbfCntrolPoint; 31 nwStNURB.
int gr_GetNbfCptCrv(const NF_SURFACE* pzSurface, int iDirFlag, int32_t iIndex, NW_CURVE** ppzCurve);

#endif
