// Nearest point of one patch (knot spans ku, kv) of a surface with knots
// normalised to [0, 1]: a damped Newton search for the foot of the
// perpendicular, the patch boundary when the search leaves the patch, and
// one more start from the best of nine samples. Tolerances: the thread's.
// Side code of the result: 0 inside, 1 u = uknot[ku], 2 u = uknot[ku + 1],
// 3 v = vknot[kv], 4 v = vknot[kv + 1].
#ifndef NF_SF_PCH_PRP_H
#define NF_SF_PCH_PRP_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Every output may be null. 7 when neither start reached the foot or a side
// (callers take it as no convergence). The plain form may attach a de Boor
// area to the surface; nfcSfPchPrp leaves the record unchanged.
int nfSfPchPrp(NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv, double dU0, double dV0, double adS[3],
               double* pdU, double* pdV, double* pdDist, int32_t* piSide);
int nfcSfPchPrp(const NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv, double dU0, double dV0,
                double adS[3], double* pdU, double* pdV, double* pdDist, int32_t* piSide);

// (u, v) of the nearest of the samples at 1/4, 1/2, 3/4 of both spans (the
// first of equals, u index outer), and its distance; 1e6 and (0, 0) when
// none is nearer.
int nfPchStPt(const NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv, double* pdU, double* pdV,
              double* pdDist);

} // extern "C"

#endif
