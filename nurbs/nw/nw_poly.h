// Polynomial form of a curve: building it from the knots and control points
// and evaluating it by Horner's rule. This is the fast path of curve point
// evaluation; it keeps its work on the stack and writes nothing but the
// form's segment hint (a relaxed atomic, so threads may share a form).
#ifndef NW_POLY_H
#define NW_POLY_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// reqflg 0 point, 1 with first, 2 with second derivative. Outputs beyond the
// request are not written.
int nwGtPtVP(const ZB_TOL* pzTol, const NW_POLYCURVE* pzPol, double t, int reqflg, double* adPnt, double* adD1,
             double* adD2);
// Every non-null output is computed; side 1 takes the left-hand segment at a joint.
int nwGtPtVP2(const ZB_TOL* pzTol, const NW_POLYCURVE* pzPol, double t, int side, double* adPnt, double* adD1,
              double* adD2);

// Builds (nwXcnfPl) and attaches the curve's polynomial form: one segment per
// non-empty knot span, coefficients lowest power first in the segment's
// normalised parameter. 1 no curve; 3 the conversion failed; 11 when the
// curve already has one.
int nwStPlcv(NW_CURVE* pzCrv);

} // extern "C"

#endif
