// The general parameter-curve driver for one whole curve with fixed
// settings: the first piece of a chain, knot-wise mode.
#ifndef UV_UV_CRV2_PLAIN_H
#define UV_UV_CRV2_PLAIN_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// st_uvUVCrv2 with next 0 and knot-wise mode 1; its largest deviation and
// status are dropped; the curve may get its rational flag settled. Returns
// st_uvUVCrv2's result and logs nothing itself.
int uvUVCrv2Plain(NF_SURFACE* pzSurface, NW_CURVE* pzCurve, NW_CURVE** ppzUv, double* pdAccuracy,
                  int32_t* piPole, int32_t* piSeam);

} // extern "C"

#endif
