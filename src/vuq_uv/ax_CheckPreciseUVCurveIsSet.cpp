#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"

#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_CheckPreciseUVCurveIsSet(AX_ELEMENT* pFace, int* pfIsSet)
{
    static const char* const acName = "ax_CheckPreciseUVCurveIsSet";
    if (pFace == nullptr || pfIsSet == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pfIsSet = 0;
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(acName, 2, "ax_GetAllElement");
    for (AX_ELEMENT* pLoop : vLoop) {
        if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(acName, 2, "ax_GetAllElement");
        for (AX_ELEMENT* pUvc : vUvc)
            if (st_uv::Uv2DCurveOf(st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc)) == nullptr)
                return 0;
    }
    *pfIsSet = 1;
    return 0;
}
