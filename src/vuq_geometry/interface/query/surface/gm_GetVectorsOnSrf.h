// Point, first derivatives and unit normal of a surface at (u, v); where
// one derivative vanishes (a pole) the mixed derivative stands in for it.
#ifndef GM_GET_VECTORS_ON_SRF_H
#define GM_GET_VECTORS_ON_SRF_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. Every output may be null.
// 0; the library's code otherwise (50 degenerate in both directions, 54
// the mixed derivative degenerate too); 1 null input; 55 a zero normal.
int gm_GetVectorsOnSrf(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], double adPoint[3],
                       double adSu[3], double adSv[3], double adNormal[3]);

// As gm_GetVectorsOnSrf with the library's fix-up mode: iNoFix non-zero
// answers -1 at a pole instead of standing the mixed derivative in.
int gm_GetVectorsOnSrf2(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], int iNoFix,
                        double adPoint[3], double adSu[3], double adSv[3], double adNormal[3]);

#endif
