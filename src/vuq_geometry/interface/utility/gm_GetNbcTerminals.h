// The end points of a NURBS curve, with their derivative vectors.
#ifndef GM_GET_NBC_TERMINALS_H
#define GM_GET_NBC_TERMINALS_H

#include "nurbs/zb/zb_types.h"

// Points (triples) at the start and end parameters; with nDerivatives 1 or
// 2 the derivative vectors go into the optional outputs (nDerivatives
// triples each). 0, or 1 null argument, 2 parameter range, 3 start, 4 end.
int gm_GetNbcTerminals(const double adTol[2], NW_CURVE* pzCurve, int nDerivatives, double adStart[],
                       double adEnd[], double* adStartDerivatives, double* adEndDerivatives);

#endif
