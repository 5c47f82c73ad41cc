// Order elevation of curves without change of shape: the knot vector is
// brought into piecewise Bezier form, then every Bezier segment is raised by
// one degree per unit of order. Functions return 0 or a positive code after
// one error-stack entry.
#ifndef NW_ELEVATE_H
#define NW_ELEVATE_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Curve in piecewise Bezier form (ncpnt - 1 a multiple of mord - 1, orders
// 2 to 20) to a new curve of order mord + 1; *ppzResult must hold null.
int nwDu1Nbs(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

// Raises the caller's curve to the target order, replacing it. A target
// below the current order is refused (2) and the curve is left alone; after
// a later failure the caller's pointer still holds a curve of the same shape.
int nwDupNbs(const ZB_TOL* pzTol, int32_t iTargetOrder, NW_CURVE** ppzCurve);

} // extern "C"

#endif
