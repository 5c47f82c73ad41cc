// Small routines of the plane-section fitting: the mean control-polygon
// length of a surface in one direction, a space curve cut down to the span
// of its parameter-space curve, and the side of a direction against a
// blend of two others.
#ifndef IT_TSF_PLN_HELPERS_H
#define IT_TSF_PLN_HELPERS_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The summed lengths of the control-polygon legs along u (iDir 0; points
// divided by their weights when the surface is rational in u or v), over
// the v control-point count; along v over the u count for iDir 1. 0 for a
// null surface or another direction.
double average_polygon_length(const NF_SURFACE* pzSurf, int iDir);

// Cuts *ppzSpace (in place: the old curve is freed) to the part that
// matches the parameter-space curve in direction iDir (0 u, 1 v; -1 does
// nothing): an end of the parameter curve more than 1e-4 inside the
// surface's knot range in that direction is mapped onto the surface,
// projected onto the space curve and cut there. Runs under half the point
// and fitting tolerances of adTol (restored; the point tolerance not below
// 1e-7, the underflow at most its square). 0; 1 a null argument; 2 the
// tolerances; 3 the curve's control points; 4 nfSfVect; 5 nwCvPrp0;
// 6 nwBrkNb2.
int trim_ms_cv_to_ps_cv(const NF_SURFACE* pzSurf, const NW_CURVE* pzParam, int iDir, const double adTol[3],
                        NW_CURVE** ppzSpace);

// With n = b x c and v = w0 b + w1 c, e = (n x a) . v: 0 when e > dTol,
// 1 when e < -dTol, -1 otherwise.
int direction_sign(double dTol, const double a[3], const double b[3], const double c[3], const double adW[2]);

} // extern "C"

#endif
