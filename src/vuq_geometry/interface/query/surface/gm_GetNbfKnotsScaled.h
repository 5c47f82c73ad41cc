// The distinct knots of one direction of a surface, optionally in arc
// length, with the current model's calculation tolerances.
#ifndef GM_GET_NBF_KNOTS_SCALED_H
#define GM_GET_NBF_KNOTS_SCALED_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// dTol the knot tolerance; iUV 0 u, 1 v; iMode 1 scales to the length of
// the middle iso-parameter curve. Arrays (ts_free) as gr_GetNbfKnotsScaled
// gives them. 0; ax_GetTol's code; else gr_GetNbfKnotsScaled's, logged.
int gm_GetNbfKnotsScaled(double dTol, const NF_SURFACE* pzSurface, int iUV, int iMode, int32_t* pnCount,
                         double** ppdValue, int32_t** ppiMult);

#endif
