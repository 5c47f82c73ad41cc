// Passing points of a 3D curve piece on a surface: the samples of the piece
// with their surface parameters, from which the parameter curve is built.
#ifndef UV_MK_PAS2_H
#define UV_MK_PAS2_H

#include <cstdint>

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Samples the piece over its parameter range (kntwis 0: one span, else one
// span per distinct knot interval; factor >= 2 multiplies the samples) and
// maps every sample onto the surface, each from the (u, v) of the one
// before, guarded against seam jumps. next 0 starts a chain and computes
// the pole and seam data of the surface for the calling thread; next 1
// reuses them. *ppzTable must be null: on success the caller owns the new
// table (uvFrePassTable). *pdMaxGap, preset by the caller, is raised to the
// distance of every mapped point. The curve's rational flag is settled.
int uvMkPas2(int32_t next, NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t kntwis, int32_t factor,
             UV_PASS_TABLE** ppzTable, double* pdMaxGap);

// Stores the running (u, v) of the passing-point computation.
void uvSetLastPassUV(double u, double v);

} // extern "C"

#endif
