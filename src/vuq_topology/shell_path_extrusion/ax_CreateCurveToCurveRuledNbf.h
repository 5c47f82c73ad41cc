// Ruled NURBS surfaces: straight segments joining two curves at equal
// parameters, or joining an apex point to every point of a curve. The
// surfaces are the caller's (nfFreNbf); the input curves are not changed.
#ifndef AX_CREATE_CURVE_TO_CURVE_RULED_NBF_H
#define AX_CREATE_CURVE_TO_CURVE_RULED_NBF_H

#include "nurbs/zb/zb_types.h"

// The curves run along u, the rulings along v: v = 0 is the first curve, v
// = 1 the second. Each curve is first approximated with fewer control points
// when it can be (a failed approximation keeps the curve as it is), then
// both are brought to one order and one knot vector, and the surface is
// replaced by an approximation when one comes back. adTol: point
// coincidence, underflow, fitting. 0 and the new surface in *ppzNbf; 99 (a
// null argument or a failed step), logged under the function's name, with
// *ppzNbf null.
int ax_CreateCurveToCurveRuledNbf(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, NF_SURFACE** ppzNbf);

// The rulings run along u: u = 0 is the apex, u = 1 the curve, v the curve's
// parameter. Order 2 and knots (0, 0, 1, 1) in u, the curve's order, knots
// and weights in v; rational in v only when the curve truly is (weights
// differing from 1 by more than dTol). 0 and the new surface in *ppzNbf; 99
// (a null argument or a failed step), logged under the function's name,
// with *ppzNbf null.
int ax_CreatePointToCurveRuledNbf(double dTol, const double adPoint[3], NW_CURVE* pzCurve, NF_SURFACE** ppzNbf);

#endif
