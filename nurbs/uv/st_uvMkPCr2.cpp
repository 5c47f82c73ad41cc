#include "nurbs/uv/st_uvMkPCr2.h"

#include "nurbs/zb/er_stack.h"

int st_uvMkPCr2(int iOption, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int iFlag, void* pResult0,
                void* pResult1, void* pResult2, void* pOption0, void* pOption1)
{
    erPush("st_uvMkPCr2", UV_MKPCR_RC_UNAVAILABLE, "ap_MakeParameterCurve");
    return UV_MKPCR_RC_UNAVAILABLE;
}
