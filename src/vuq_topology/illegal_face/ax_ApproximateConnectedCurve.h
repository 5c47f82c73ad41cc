// Tidying a curve made by joining two curves end to end: the knots at which
// they met are removed where the shape allows it within the tolerances.
#ifndef AX_APPROXIMATE_CONNECTED_CURVE_H
#define AX_APPROXIMATE_CONNECTED_CURVE_H

#include "nurbs/zb/zb_types.h"

// *ppzResult (cleared first) a new curve owned by the caller (nwFreNbs);
// the input is not changed. A curve of two control points comes back as a
// copy. Knots of too low continuity (switch 162 REQUIRED_CRV_CONTINUITY)
// or cusps that remain call for a re-approximation (mcApNb36), whose curve
// is handed out then. 0; 1 null argument ("null pointer"); 11 the copy; 12
// and 21 the curve's counts; 22 its knots; 31 the re-approximation.
int ax_ApproximateConnectedCurve(const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

#endif
