#include "nurbs/uv/uvUVCrv2Plain.h"

#include "nurbs/uv/uvUVCrv2.h"

extern "C" int uvUVCrv2Plain(NF_SURFACE* pzSurface, NW_CURVE* pzCurve, NW_CURVE** ppzUv, double* pdAccuracy,
                             int32_t* piPole, int32_t* piSeam)
{
    double dMaxDev = 0.0;
    int32_t iStatus = -1;
    // First piece of a chain, broken at every distinct knot by the caller.
    return st_uvUVCrv2(0, pzSurface, pzCurve, 1, ppzUv, pdAccuracy, &dMaxDev, piPole, piSeam, &iStatus);
}
