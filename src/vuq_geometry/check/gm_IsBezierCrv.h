// Whether a NURBS curve is in piecewise Bezier form: every distinct knot
// has multiplicity at least order - 1.
#ifndef GM_IS_BEZIER_CRV_H
#define GM_IS_BEZIER_CRV_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting. With bCheckKnots 0 a curve with
// an analytic form is not Bezier whatever its knots. 1 null flag ("NULL
// pointer"); a reader's code.
int gm_IsBezierCrv2(const double adTol[3], int bCheckKnots, const NW_CURVE* pzCurve, int* pbBezier);
int gm_IsBezierCrv(const double adTol[3], const NW_CURVE* pzCurve, int* pbBezier);

#endif
