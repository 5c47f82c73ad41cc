// Which way a surface leaves one of its boundaries.
#ifndef GR_GET_OUT_GOING_VECTOR_H
#define GR_GET_OUT_GOING_VECTOR_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// fBnd 1 v = v-start, 2 v = v-end, 3 u = u-start, 4 u = u-end; dParam runs
// along the boundary. The unit outward vector in the tangent plane and the
// boundary tangent (Su for fBnd 1, 2; Sv for 3, 4; may be null). 0; 1 null
// arguments; 2 bad fBnd; 11 range; 21 evaluation; 31, 32 pole flags.
// Negative, nothing written: -11 .. -14 a pole at that place (u-start,
// u-end, v-start, v-end), -1 / -2 Su / Sv vanishes, -3 no outward direction.
int gr_GetOutGoingVector(const double adTol[3], const NF_SURFACE* pzSurface, int32_t fBnd, double dParam,
                         double adOut[3], double adTangent[3]);

#endif
