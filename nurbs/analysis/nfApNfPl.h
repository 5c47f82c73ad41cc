// Whether a NURBS surface is planar within a length, and its bounded plane
// record: a candidate plane from the surface's corners (or from its planar
// boundary curves when the corners span none), then every knot-span patch
// sampled against it.
#ifndef NA_NF_AP_NF_PL_H
#define NA_NF_AP_NF_PL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// *pbYes 1 for a plane. bWhole 0 trusts the candidate plane without
// sampling the surface. *ppzPlane (optional) gets a new NF_PLANE of a plane,
// bounded by the control net's extent, owned by the caller. Closed flags the
// surface holds as unknown are stored once there is an answer (yes or no);
// otherwise the surface is only read. 0; 1 null
// flag; 2 null surface; 4 the corner search failed; 5 sampling failed; 6 the
// record could not be made; 7 the search on a quarter of the surface failed;
// a negative value when no normal could be found (nothing pushed). Entries go
// under "nfApNfPl".
int nfApNfPl2(const ZB_TOL* pzTol, int bWhole, double dTol, NF_SURFACE* pzSrf, int* pbYes, NF_PLANE** ppzPlane);
// nfApNfPl2 with the whole surface sampled.
int nfApNfPl(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int* pbYes, NF_PLANE** ppzPlane);

} // extern "C"

#endif
