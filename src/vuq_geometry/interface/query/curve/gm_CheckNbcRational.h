// Whether a NURBS curve is rational.
#ifndef GM_CHECK_NBC_RATIONAL_H
#define GM_CHECK_NBC_RATIONAL_H

#include "nurbs/zb/zb_types.h"

// *piFlag 1 rational, 0 not: the curve's rational flag, or, while that is
// not decided (-1), whether a weight differs from 1 by more than dTol (the
// record is left as it is). 0; 1 null arguments; 2 the flag; 3 the weights.
int gm_CheckNbcRational(double dTol, const NW_CURVE* pzCurve, int* piFlag);

#endif
