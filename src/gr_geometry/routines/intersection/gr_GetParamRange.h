// Parameter ranges of surfaces and curves under the geometry routines' names.
#ifndef GR_GET_PARAM_RANGE_H
#define GR_GET_PARAM_RANGE_H

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"

// Each out may be null; the library's codes unchanged.
inline int gr_GetSurfParamRange(const NF_SURFACE* pzSurface, double* pdU0, double* pdU1, double* pdV0, double* pdV1)
{
    return gn_GetSurfParamRange(pzSurface, pdU0, pdU1, pdV0, pdV1);
}
inline int gr_GetCurveParamRange(const NW_CURVE* pzCurve, double* pdT0, double* pdT1)
{
    return ac_GetNbcParamRange(pzCurve, pdT0, pdT1);
}

#endif
