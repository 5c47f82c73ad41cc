// The parameter ranges of NURBS curves and surfaces: from the knot of index
// order - 1 to the knot of index control-point count.
#ifndef GM_GET_SURF_PARAM_RANGE_H
#define GM_GET_SURF_PARAM_RANGE_H

#include "nurbs/zb/zb_types.h"

// Each output may be null. 0; 1 null or malformed surface.
int gm_GetSurfParamRange(const NF_SURFACE* pzSurface, double* pdUStart, double* pdUEnd, double* pdVStart,
                         double* pdVEnd);
// 0; 1 null or malformed curve.
int gm_GetCurveParamRange(const NW_CURVE* pzCurve, double* pdStart, double* pdEnd);

#endif
