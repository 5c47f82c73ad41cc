// Moves a surface normalised to [0, 1] x [0, 1] onto other parameter ranges
// by rewriting its knots in place; the control points stay.
#ifndef NF_CHG_KNT_H
#define NF_CHG_KNT_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// adTol: point, underflow and fitting tolerance; only the underflow one is
// read. u onto [dU0, dU1], v onto [dV0, dV1]. 0; 1 "illegal inputs ( surfp )";
// 2 "can't derivative" for a range shorter than the underflow tolerance;
// 3 "surface is not normalized". Both directions are checked before any
// knot is written, so a failure leaves the surface as it was.
int nfChgKnt(const double adTol[3], NF_SURFACE* pzSrf, double dU0, double dU1, double dV0, double dV1);

} // extern "C"

#endif
