// Whether a UV curve runs along the seam of a closed surface direction,
// with the current model's tolerances.
#ifndef AX_CHECK_DISTANCE_POINT_AND_SURFACE_H
#define AX_CHECK_DISTANCE_POINT_AND_SURFACE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// iDir 0 the u direction, 1 the v direction. *piResult 1 when the curve
// lies within dDist of the seam (the geometry routine's answer). 0, the
// code of a failed tolerance read, or the routine's code.
int ax_CheckDistancePointAndSurface(double dDist, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t iDir,
                                    int32_t* piResult);

#endif
