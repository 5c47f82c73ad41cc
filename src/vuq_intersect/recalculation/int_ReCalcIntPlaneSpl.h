// The intersection curve of a plane and a spline surface recalculated from
// an old curve by point iteration and cubic interpolation.
#ifndef INT_RE_CALC_INT_PLANE_SPL_H
#define INT_RE_CALC_INT_PLANE_SPL_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dModLimit: the largest move
// of a point (<= 0: the iteration's own default). adRefUv (may be null):
// the old start point's (u, v) on the surface. *ppzNew is null on entry;
// on 0 and -2 it holds a new order-4 curve (caller frees with nwFreNbs).
// 0; -2 a deviation above fitting remains where the span cannot be split;
// -1 gave up; 1 no memory; 16 a zero end tangent; else 100 x the callee's
// code + the step (3, 4 the curve's data, 5 the check, 7 the interpolation,
// 8 the curve record, 9 an insertion, 10 the distinct knots, 11 an
// evaluation, 12 the iteration, 15 a re-projection, 17 the start (u, v)).
int int_ReCalcIntPlaneSpl2(const double adTol[3], double dModLimit, NW_CURVE* pzOld, const double* adRefUv,
                           const NF_PLANE* pzPlane, NF_SURFACE* pzSurface, NW_CURVE** ppzNew);
// With the iteration's own limit.
int int_ReCalcIntPlaneSpl(const double adTol[3], NW_CURVE* pzOld, const double* adRefUv, const NF_PLANE* pzPlane,
                          NF_SURFACE* pzSurface, NW_CURVE** ppzNew);

#endif
