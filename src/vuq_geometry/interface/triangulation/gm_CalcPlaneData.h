// The kernel's entry to the plane data of a planar NURBS surface.
#ifndef GM_CALC_PLANE_DATA_H
#define GM_CALC_PLANE_DATA_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// As gr_CalcPlaneData: same arguments, same result.
int32_t gm_CalcPlaneData(const double adTol[3], NF_SURFACE* pzSurface, double adOrigin[3], double adU[3],
                         double adV[3], double adN[3], double* pdULen, double* pdVLen);

#endif
