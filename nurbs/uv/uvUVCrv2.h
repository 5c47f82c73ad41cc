// Parameter curve of one smooth piece of a 3D curve on a surface: sample,
// find poles and seams, interpolate, check against the 3D curve and refine
// the failing intervals until the check passes.
#ifndef UV_UV_CRV2_H
#define UV_UV_CRV2_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Status of a driver run.
enum : int32_t {
    UV_DRIVER_FAILED = -1,  // failed before reaching its limits
    UV_DRIVER_GAVE_UP = 0,  // stopped at its round or discrepancy limits (codes 7, 25)
    UV_DRIVER_DONE = 1
};

// next 0 for the first piece of a chain, 1 for a continuing one. kntwis 1
// when the caller broke the 3D curve at every distinct knot; chdmod the
// chord-length mode. *ppzUv must be null: on success the caller owns the
// new parameter curve. *pdAccuracy the largest foot distance of the passing
// points when it exceeds the fitting tolerance (else 0), *pdMaxDev the
// largest deviation met, *piPole / *piSeam the terminal pole and seam codes,
// *piStatus as above. The piece may get its rational flag settled.
int uvUVCrv2(int32_t next, NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t kntwis, int32_t chdmod,
             NW_CURVE** ppzUv, double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam,
             int32_t* piStatus);

// uvUVCrv2 with the thread's chord-length mode, and once more with the
// other mode when the thread's settings ask for it: 0 when a run
// succeeded, 1 when the only run failed, 2 when both failed.
int st_uvUVCrv2(int32_t next, NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t kntwis, NW_CURVE** ppzUv,
                double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam, int32_t* piStatus);

} // extern "C"

#endif
