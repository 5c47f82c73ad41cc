// Sample parameters of a curve chosen by its complexity, for projecting it
// onto a surface (gr_GetParametersByCurveComplexity, whose codes it returns).
#ifndef GM_GET_PARAMETERS_BY_CURVE_COMPLEXITY_H
#define GM_GET_PARAMETERS_BY_CURVE_COMPLEXITY_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// aiDensity (optional): samples per span of a polynomial and a rational
// curve. The arrays come from ts_calloc; the caller frees them (ax_free).
int gm_GetParametersByCurveComplexity(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                                      const int32_t aiDensity[2], int32_t* pnCount, double** ppdParam,
                                      int32_t** ppiTag);

#endif
