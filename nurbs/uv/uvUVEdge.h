// Parameter curve of a 3D curve that lies on one of the four boundaries of
// a surface: the straight line along that boundary over the part of it that
// the curve covers, and the routines that find that part.
#ifndef UV_UV_EDGE_H
#define UV_UV_EDGE_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// bnd 1 / 2 the boundary at the first / last u knot, 3 / 4 at the first /
// last v knot. *ppzUv (null on entry) receives a new 2D line of order 2
// with the 3D curve's knots (k0, k0, k1, k1), owned by the caller.
int uvUVEdge(NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv);

// Whether the curve closes within the gap tolerance (adTol: point,
// underflow, fitting tolerance). The curve may gain a de Boor area.
int ap_CheckOpnCls(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, int32_t* piClosed);

// Distinct knots of the parameter range (knot order - 1 to knot control
// points) farther apart than dTol. A null ppdKnot frees the array;
// otherwise it belongs to the caller (std::free).
int ap_GetNbcKnots(double dTol, const NW_CURVE* pzCurve, int32_t* pnKnot, double** ppdKnot);

// Boundary parameters of the curve's start and end (tsta > tend when the
// curve runs against the boundary), for a closed boundary (iClosed 1) or
// one whose first answer needs a second projection (0). The boundary curve
// is a private curve of the caller and may gain cached data.
int ap_CalcParameterRange1(const NW_CURVE* pzCurve, NW_CURVE* pzBoundary, const NF_SURFACE* pzSurface,
                           int32_t iClosed, double* pdTsta, double* pdTend);

// The same for an open or degenerate boundary; a curve that crosses the
// boundary's start goes through the trimmed boundary.
int ap_CalcParameterRangeO(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE* pzBoundary,
                           const NF_SURFACE* pzSurface, int32_t iDegen, double* pdTsta, double* pdTend);

// ap_CalcParameterRange1 (closed 0) on the boundary trimmed to
// [min(a, b), max(a, b)].
int ap_CalcParameterForTrimmedClosedBoundaryCurve(const double adTol[3], const NW_CURVE* pzCurve,
                                                  const NW_CURVE* pzBoundary, const NF_SURFACE* pzSurface, double a,
                                                  double b, double* pdTsta, double* pdTend);

} // extern "C"

#endif
