// The parameter ranges of NURBS curves and surfaces: from the knot of index
// order - 1 to the knot of index control-point count. The kernel's names of
// the library's range readers (gn_GetSurfParamRange, ac_GetNbcParamRange).
#ifndef GM_GET_SURF_PARAM_RANGE_H
#define GM_GET_SURF_PARAM_RANGE_H

#include "nurbs/zb/zb_types.h"

// Each output may be null. 0; 1 a null surface, or one whose knots the
// orders and counts do not fit; else the library reader's code (2 to 4).
int gm_GetSurfParamRange(const NF_SURFACE* pzSurface, double* pdUStart, double* pdUEnd, double* pdVStart,
                         double* pdVEnd);
// 0; 1 a null or malformed curve; else the library reader's code.
int gm_GetCurveParamRange(const NW_CURVE* pzCurve, double* pdStart, double* pdEnd);

#endif
