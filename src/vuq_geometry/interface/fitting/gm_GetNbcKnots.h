// The distinct knots of a curve over its parameter range.
#ifndef GM_GET_NBC_KNOTS_H
#define GM_GET_NBC_KNOTS_H

#include "nurbs/zb/zb_types.h"

// Knots from the start to the end parameter, those closer than d to the one
// before dropped; *padKnot from ax_calloc (free with ax_free). 0; 1 a null
// argument; 2 no memory.
int gm_GetNbcKnots(double d, const NW_CURVE* pzCurve, int* pnKnot, double** padKnot);

#endif
