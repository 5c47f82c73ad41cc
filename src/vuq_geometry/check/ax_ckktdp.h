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

// The kinks with their places: interior knots of multiplicity exactly
// order - 1 (runs within adTol[1]) where the tangent turns by more than the
// angle tolerance (model tolerance 3, or the special AngleTolCheckCurveCusp
// when positive) or one side's derivative is shorter than adTol[1]; and for
// a periodic curve the junction of its end with its start. *pnKink their
// number; ppdParam and ppdAngle (may be null; ax_free) their parameters
// and angles in degrees (-1 where a derivative vanishes); pnC0 (may be
// null) the knots of multiplicity order - 1 examined. 0; 1 null argument;
// 2 the curve; 3 memory; 4 the angle tolerance; 5 the periodic end.
int ax_ckktdp(const double adTol[3], NW_CURVE* pzCurve, int* pnKink, double** ppdParam, int* pnC0,
              double** ppdAngle);

#endif
