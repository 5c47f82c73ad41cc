// Surface boundary fitting: a new surface whose chosen boundary follows a
// given curve. The boundary is extracted, the curve is fitted onto its
// parametrisation, the knots the fit added are inserted into the surface and
// the boundary is then made the fitted curve.
// Boundary flag: 0 the nearest, 1 u min, 2 u max, 3 v min, 4 v max. All
// return 0 or a positive code after one error-stack entry; new records
// belong to the caller (nfFreNbf, nwFreNbs).
#ifndef FT_SF_CV_FT_H
#define FT_SF_CV_FT_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// adPair: point-coincidence and underflow tolerance; the thread runs under
// them and dFitTol for the call and gets its own back on every exit.
int ftSfCvFt(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, double dFitTol, const double adPair[2], int iFlag,
             NF_SURFACE** ppzOut);
// The same on the surface raised to orders of at least 4, the boundary then
// moved through the ends of the iso-curves across it.
int ftSfCvF5(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, double dFitTol, const double adPair[2], int iFlag,
             NF_SURFACE** ppzOut);

// The boundary with the smallest summed distance of three of its points to
// the curve (ties keep the lower flag) and the largest of those distances.
int ftBdSrch(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int* piFlag, double* pdDist);
// The boundary row or column of control points as a curve.
int ftBdCurv(const NF_SURFACE* pzSurface, int iFlag, NW_CURVE** ppzOut);
// Both orders raised to at least 4, with the boundary curve of the result.
int ftDplSf2(const NF_SURFACE* pzSurface, const NW_CURVE* pzBoundary, int iFlag, const double adPair[2],
             NF_SURFACE** ppzOut, NW_CURVE** ppzBoundary);
// A copy of the surface whose boundary control points are the curve's.
int ftMvCptF(const NF_SURFACE* pzSurface, int iFlag, const NW_CURVE* pzCurve, NF_SURFACE** ppzOut);

} // extern "C"

#endif
