// Which way a surface leaves one of its boundaries.
#ifndef GM_GET_OUT_GOING_VECTOR_H
#define GM_GET_OUT_GOING_VECTOR_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// fBnd 1 v-start, 2 v-end, 3 u-start, 4 u-end; dParam runs along the
// boundary. The unit outward vector in the tangent plane and the boundary
// tangent (may be null). Negative results (a pole, a vanishing derivative)
// write nothing.
int gm_GetOutGoingVector(const double adTol[3], const NF_SURFACE* pzSurface, int32_t fBnd, double dParam,
                         double adOut[3], double adTangent[3]);

#endif
