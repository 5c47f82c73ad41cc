// Curve approximation of NURBS curve records: whether a curve needs it, the
// geometry layer's cubic approximation, the quadratic and cubic C1 fallback
// and the Bezier form. The input is never changed.
#ifndef AX_APPROXIMATE_NURBS_CURVE_H
#define AX_APPROXIMATE_NURBS_CURVE_H

#include "nurbs/zb/zb_types.h"

// adTol: fine, parameter (rational test, knot comparison), distance. iMode 0
// general, 1 Bezier form (interior knots raised to multiplicity order - 1).
// bCheckRational: a really rational curve is always approximated.
// iLimitOrder > 0: a curve of higher order is always approximated.
// iApxSwitch 0: only when forced (mode, rational, limit order); 2 always;
// otherwise also when the curve is a polyline of more than two points, has
// knots of too low continuity (switches 29, 162) or coincident consecutive
// control points (switch 57). *ppzResult (nwFreNbs) must be null.
// 0 a new curve; -1 nothing approximated (nothing handed out); the
// approximation's own code unchanged; another positive code on failure.
int ax_ApproximateNurbsCurve3(const double adTol[3], int iMode, int bCheckRational, int iLimitOrder, int iApxSwitch,
                              const NW_CURVE* pzCurve, NW_CURVE** ppzResult);
// Without the rational check.
int ax_ApproximateNurbsCurve2(const double adTol[3], int iMode, int iLimitOrder, int iApxSwitch,
                              const NW_CURVE* pzCurve, NW_CURVE** ppzResult);
// The limit order from switch 27 APX_LMT_CRV_ORD, the approximation switch
// from switch 7 APPROXIMATE_CRV.
int ax_ApproximateNurbsCurve(const double adTol[3], int iMode, const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

#endif
