/*
 * Runs the parameter-curve construction of st_uvMkPCr2 with four option arguments fixed, handing
 * its return code back unchanged.
 */
#include "nurbs/uv/uvMkPCr2.h"

int uvMkPCr2NoRetry(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
       double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam)
{
    return st_uvMkPCr2(next, 0, 1, pzSurface, pzCurve, bnd, 1, 1, ppzUv, pdAccuracy, pdMaxDev, piPole, piSeam);
}
