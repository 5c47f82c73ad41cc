/*
 * Two variants of the parameter-curve function type, each a single call of st_uvMkPCr2 with prjrat
 * 1, prjknt 0 and quiet 1; they differ only in the retry argument.
 */
#include "nurbs/uv/uvMkPCr2.h"

int uvMkPCr2KntTest(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
       double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam)
{
    return st_uvMkPCr2(next, 1, 1, pzSurface, pzCurve, bnd, 1, 0, ppzUv, pdAccuracy, pdMaxDev, piPole, piSeam);
}

int uvMkPCr2KntTestNoRetry(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
       double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam)
{
    // Retry 0 leaves out the further attempt on the curve broken at every knot.
    return st_uvMkPCr2(next, 0, 1, pzSurface, pzCurve, bnd, 1, 0, ppzUv, pdAccuracy, pdMaxDev, piPole, piSeam);
}
