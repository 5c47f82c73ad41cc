// Cusp knots of a curve: interior knots where the curve is only C0 and its
// tangent direction turns.
#ifndef AX_CKKTDP_H
#define AX_CKKTDP_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting. *pnCusp the interior knots of
// multiplicity order - 1 or more at which the directions into and out of
// the knot differ by more than dAngleDeg (degrees; <= 0: model tolerance
// 3) or one of them vanishes. 0; 1 null argument ("NULL pointer"); 2 the
// curve cannot be read.
int ax_ckktdp(const double adTol[3], double dAngleDeg, const NW_CURVE* pzCurve, int* pnCusp);

#endif
