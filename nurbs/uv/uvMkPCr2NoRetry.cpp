#include "nurbs/uv/uvMkPCr2NoRetry.h"

#include "nurbs/uv/uvMkPCr2.h"

int uvMkPCr2NoRetry(int iOption, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int iFlag, void* pResult0,
                    void* pResult1, void* pResult2, void* pOption0, void* pOption1)
{
    return st_uvMkPCr2(iOption, pzSurface, pzCurve, iFlag, pResult0, pResult1, pResult2, pOption0, pOption1);
}

int uvMkPCr2NoRetry(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
       double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam)
{
    return st_uvMkPCr2(next, 0, 1, pzSurface, pzCurve, bnd, 1, 1, ppzUv, pdAccuracy, pdMaxDev, piPole, piSeam);
}
