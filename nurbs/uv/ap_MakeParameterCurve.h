// Parameter curve of a whole 3D curve on a surface, with the bookkeeping of
// a chain of curves that follow one another on one surface.
#ifndef AP_MAKE_PARAMETER_CURVE_H
#define AP_MAKE_PARAMETER_CURVE_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Boundary flag of a curve on a surface (the order of nfEdgeCv).
enum : int32_t { AP_BND_NONE = 0, AP_BND_UMIN = 1, AP_BND_UMAX = 2, AP_BND_VMIN = 3, AP_BND_VMAX = 4 };

// Result of ap_ValidateBoundaryFlag.
enum : int32_t { AP_BND_BREAKS_CHAIN = 0, AP_BND_CONTINUES = 1, AP_BND_CONTINUES_REVERSED = 2 };

// next 0 starts a chain on the surface (whose knots must lie in [0, 1]),
// 1 continues it on the same surface. bnd 1 to 4 when the curve is that
// boundary of the surface. prjrat / prjknt relax the planar projection
// (rational curves / short knot spans); kntwis 1 breaks the curve at every
// distinct knot. *ppzUv must be null: on success the caller owns the new
// curve over [0, 1]. *pdMaxDev stays -1 when a shortcut made the curve;
// *piStatus the last piece's driver status. 0; -1 when a boundary curve
// does not continue the chain (nothing logged, no curve); else a code. The
// 3D curve is only read.
int ap_MakeParameterCurve(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, int32_t prjrat,
                          int32_t prjknt, int32_t kntwis, NW_CURVE** ppzUv, double* pdAccuracy, double* pdMaxDev,
                          int32_t* piPole, int32_t* piSeam, int32_t* piStatus);

// Whether the boundary parameter curve continues the chain ending at
// (ulast, vlast); a boundary closed in 3D and entered from its end has its
// two control points exchanged in place (AP_BND_CONTINUES_REVERSED).
int ap_ValidateBoundaryFlag(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int32_t bnd, double ulast, double vlast,
                            NW_CURVE* pzEdgeUv, int32_t* piValid);

// *piDisc 1 when the start of the boundary curve lies far from (ulast,
// vlast) in parameters but at the same 3D point.
int ap_DiscrepancyWithReferencePosition(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int32_t bnd, double ulast,
                                        double vlast, const NW_CURVE* pzEdgeUv, int32_t* piDisc);

// Length of the polyline through the surface points at the fractions 0,
// 1/4, 1/2, 3/4 and 1 of the parameter segment from (ua, va) to (ub, vb).
int ap_CalculateRoughDistanceOnSurface(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double ua, double va,
                                       double ub, double vb, double* pdDist);

} // extern "C"

#endif
