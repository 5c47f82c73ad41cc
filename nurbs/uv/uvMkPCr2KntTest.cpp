#include "nurbs/uv/uvMkPCr2KntTest.h"

int uvMkPCr2KntTest(int iOption, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int iFlag, void* pResult0,
                    void* pResult1, void* pResult2, void* pOption0, void* pOption1)
{
    return st_uvMkPCr2(iOption, pzSurface, pzCurve, iFlag, pResult0, pResult1, pResult2, pOption0, pOption1);
}
