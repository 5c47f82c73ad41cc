// Whether a NURBS surface is a plane within a length: the candidate plane
// through the surface's corners, then a sample of every knot-span patch
// against it.
#ifndef NA_NF_AP_NF_PL_H
#define NA_NF_AP_NF_PL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// *pbYes 1 when every sampled point lies within dTol of the plane through
// the corners. 0; 1 null flag ("illegal inputs ( ysno )"); 2 null surface
// ("illegal inputs ( nbfptr )"); 4 the corners span no plane
// ("ap_CalcPlaneFromCorner"); 5 an evaluation ("ap_CheckSurfIsOnPlane");
// 6 a plane record was asked ("ap_CreateLimitPlane": this form builds
// none, ppzPlane must be null).
int nfApNfPl(const ZB_TOL* pzTol, double dTol, const NF_SURFACE* pzSrf, int* pbYes, NF_PLANE** ppzPlane);

} // extern "C"

#endif
