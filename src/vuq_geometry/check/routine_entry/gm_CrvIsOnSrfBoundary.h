// Whether a 3D curve runs along one boundary of a surface, with the current
// model's settings and tolerances 0 and 3.
#ifndef GM_CRV_IS_ON_SRF_BOUNDARY_H
#define GM_CRV_IS_ON_SRF_BOUNDARY_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// iBndCrv: 1 u-start, 2 u-end, 3 v-start, 4 v-end. *piCover 0 not on it, 1
// on part of it, 2 on the whole of it; *pdDist (may be null) the largest
// distance of the curve's samples. The knots, the sample count (<= 0:
// twice the order) and the four end points are optional. 0, the tolerance
// reader's code (logged) or the routine's.
int gm_CrvIsOnSrfBoundary(const double adTol[3], double dTol, double dMaxDist, NW_CURVE* pzCurve, int32_t nKnot,
                          const double* adKnot, int32_t nPerSpan, const double* adStart, const double* adEnd,
                          NF_SURFACE* pzSurface, int32_t iBndCrv, const double* adBndStart, const double* adBndEnd,
                          int32_t* piCover, double* pdDist);
// With the pole mode of the boundary test.
int gm_CrvIsOnSrfBoundary_opt(const double adTol[3], double dTol, double dMaxDist, NW_CURVE* pzCurve, int32_t nKnot,
                              const double* adKnot, int32_t nPerSpan, const double* adStart, const double* adEnd,
                              NF_SURFACE* pzSurface, int32_t iPoleMode, int32_t iBndCrv, const double* adBndStart,
                              const double* adBndEnd, int32_t* piCover, double* pdDist);

#endif
