// A uv curve made on a copy of a surface normalised to the unit square,
// brought back into the surface's own parameter range.
#ifndef GR_MAP_UV_CURVE_FROM_UNIT_H
#define GR_MAP_UV_CURVE_FROM_UNIT_H

#include "nurbs/zb/zb_types.h"

// u in [0, 1] becomes u0 + (u1 - u0) u, v likewise; weights are kept.
// *ppzUv is replaced by the new curve on 0; 1 the curve cannot be read or
// rebuilt (*ppzUv unchanged).
int gr_MapUvCurveFromUnit(double u0, double u1, double v0, double v1, NW_CURVE** ppzUv);

#endif
