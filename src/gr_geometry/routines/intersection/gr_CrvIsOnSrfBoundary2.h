// Whether a 3D curve runs along one boundary of a surface.
#ifndef GR_CRV_IS_ON_SRF_BOUNDARY2_H
#define GR_CRV_IS_ON_SRF_BOUNDARY2_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// iBndCrv: 1 u-start, 2 u-end, 3 v-start, 4 v-end. *piCover 0 not on it, 1
// on part of it, 2 on the whole of it; *pdDist the largest distance of the
// curve's samples (may be null). A maximum distance that is not positive
// becomes max(10 dTol, TolCoincOrg2). Knots, sample count (<= 0: twice the
// order) and the four end points are optional. 0; 1 null out; 2 bad
// boundary; 10 boundary curve; 11, 12 knots, order; 13 to 16 curve ends;
// 21 to 24 boundary ends; 31 end test; 41 samples; 42 closed-boundary test.
int gr_CrvIsOnSrfBoundary2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                           double dTol, double dMaxDist, NW_CURVE* pzCurve, int32_t nKnot, const double* adKnot,
                           int32_t nPerSpan, const double* adStart, const double* adEnd, NF_SURFACE* pzSurface,
                           int32_t iPoleMode, int32_t iBndCrv, const double* adBndStart, const double* adBndEnd,
                           int32_t* piCover, double* pdDist);
// Pole mode 0.
int gr_CrvIsOnSrfBoundary2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                           double dTol, double dMaxDist, NW_CURVE* pzCurve, int32_t nKnot, const double* adKnot,
                           int32_t nPerSpan, const double* adStart, const double* adEnd, NF_SURFACE* pzSurface,
                           int32_t iBndCrv, const double* adBndStart, const double* adBndEnd, int32_t* piCover,
                           double* pdDist);

#endif
