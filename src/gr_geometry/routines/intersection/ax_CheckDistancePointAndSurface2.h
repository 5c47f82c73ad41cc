// Whether a uv curve runs along the seam of a closed direction.
#ifndef AX_CHECK_DISTANCE_POINT_AND_SURFACE2_H
#define AX_CHECK_DISTANCE_POINT_AND_SURFACE2_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// iDir 0 the u seam (line u = 0), 1 the v seam (v = 0). *piOnSeam 1 when
// every test point of the uv curve (its control points; the midpoint too
// for two) maps within dTol of the seam point with the same other
// parameter, and not every one lies at a pole. 0 or the failing callee's code.
int ax_CheckDistancePointAndSurface2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0,
                                     double dTol3, double dTol, NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve,
                                     int32_t iDir, int32_t* piOnSeam);

#endif
