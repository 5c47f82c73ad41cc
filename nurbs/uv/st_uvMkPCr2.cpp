#include "nurbs/uv/st_uvMkPCr2.h"

#include "nurbs/uv/uvMkPCrv.h"
#include "nurbs/zb/er_stack.h"

int st_uvMkPCr2(int iOption, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int iFlag, void* pResult0,
                void* pResult1, void* pResult2, void* pOption0, void* pOption1)
{
    (void)iOption;
    (void)pOption0;
    (void)pOption1;
    if (pResult0 == nullptr) {
        erPush("st_uvMkPCr2", UV_MKPCRV_RC_INPUT, "NULL output");
        return UV_MKPCRV_RC_INPUT;
    }
    const int iRc = uvMkPCrv(pzSurface, pzCurve, iFlag, static_cast<NW_CURVE**>(pResult0),
                             static_cast<double*>(pResult1), nullptr, static_cast<int*>(pResult2));
    if (iRc != 0)
        erPush("st_uvMkPCr2", static_cast<uint32_t>(iRc), "uvMkPCrv");
    return iRc;
}
