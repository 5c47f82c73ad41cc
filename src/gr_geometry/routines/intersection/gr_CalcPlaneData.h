// Data of an analytic plane read from a planar NURBS surface.
#ifndef GR_CALC_PLANE_DATA_H
#define GR_CALC_PLANE_DATA_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Origin (at the first corner of the parameter rectangle, needs the axis
// outputs), axis vectors and normal of the plane record of the surface; the
// optional lengths are the extents of its parameter rectangle. 0; 1 the
// approximation failed; 2 not a plane; 3 the record unreadable.
int32_t gr_CalcPlaneData(const double adTol[3], NF_SURFACE* pzSurface, double adOrigin[3], double adU[3],
                         double adV[3], double adN[3], double* pdULen, double* pdVLen);

#endif
