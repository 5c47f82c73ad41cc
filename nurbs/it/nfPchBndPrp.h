// Nearest point of a patch boundary to a point, for the patch projection
// when its foot search leaves the patch. Near a corner where the surface
// tangents are almost parallel both sides meeting there are searched. The
// plain form extracts the boundary with the surface's own de Boor area (it
// may attach one); the "c" form uses the thread's work buffer and leaves
// the surface unchanged. Side codes: 1 u = umin, 2 u = umax, 3 v = vmin,
// 4 v = vmax of the patch [uknot[ku], uknot[ku+1]] x [vknot[kv], vknot[kv+1]].
#ifndef NF_PCH_BND_PRP_H
#define NF_PCH_BND_PRP_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

// (dCandU, dCandV): the foot search's candidate outside the patch; adSu, adSv
// the derivatives at the last iterate inside, (*pdU, *pdV) on entry. The
// side code may change to the other side of a corner.
int st_SearchNearestPointOnBoundaryCurve(NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv,
                                         double dCandU, double dCandV, const double adSu[3], const double adSv[3],
                                         double adS[3], double* pdU, double* pdV, double* pdDist, int32_t* piSide);
int stc_SearchNearestPointOnBoundaryCurve(const NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv,
                                          double dCandU, double dCandV, const double adSu[3], const double adSv[3],
                                          double adS[3], double* pdU, double* pdV, double* pdDist, int32_t* piSide);

// Nearest point of one side's boundary, searched from (dU, dV).
int ap_cvprp1(const double adP[3], NF_SURFACE* pzSrf, int32_t iSide, double umin, double umax, double vmin,
              double vmax, double dU, double dV, double adS[3], double* pdU, double* pdV, double* pdDist);
int apc_cvprp1(const double adP[3], const NF_SURFACE* pzSrf, int32_t iSide, double umin, double umax, double vmin,
               double vmax, double dU, double dV, double adS[3], double* pdU, double* pdV, double* pdDist);

#endif
