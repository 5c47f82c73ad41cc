// Parabola and hyperbola arcs, given in polar form about their focus, as
// exact rational quadratic NURBS curves.
#ifndef NW_CV_PR_NB_H
#define NW_CV_PR_NB_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The arc from angle dStart to dEnd (radians about the focus adO, from adV1
// towards adV2; ranges above 2 pi are cut to 2 pi) in one to three segments
// of equal angle, joined with double knots over [0, 1]; order 3, four
// numbers a control point, dim, ratflg and the other flags left at -1.
// *ppzCurve must hold null and keeps it on failure (one error-stack entry).
//
// Parabola: |adV1| = |adV2| = a, the focal distance; the vertex lies at
// angle pi. 1 output not empty, 2 and 3 a vector shorter than undflw, 4
// lengths that differ, 5 an empty range, 7 allocation, 8 parallel vectors,
// 9 to 11 no segment construction, 12 a zero weight, 13 a range that
// reaches angle 0 (the opening of the parabola).
int nwCvPrNb(const ZB_TOL* pzTol, const double adO[3], const double adV1[3], const double adV2[3], double dStart,
             double dEnd, NW_CURVE** ppzCurve);

// Hyperbola: |adV1| = a (semi-transverse), |adV2| = b (semi-conjugate), the
// branch round the focus, vertex at angle pi. 1 output not empty, 2 and 3 a
// vector shorter than undflw, 4 an empty range, 6 allocation, 7 parallel
// vectors, 8 to 10 no segment construction, 11 a range that reaches an
// asymptotic direction.
int nwCvHpNb(const ZB_TOL* pzTol, const double adO[3], const double adV1[3], const double adV2[3], double dStart,
             double dEnd, NW_CURVE** ppzCurve);

} // extern "C"

#endif
