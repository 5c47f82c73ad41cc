/*
 * Asks the body's faces in turn whether their UV curves are precise and stops at the first that is
 * not; a body without faces needs no calculation.
 */
#include "vuq_uv/ax_CheckIfNeedCalculateUVInBody.h"

#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

int ax_CheckIfNeedCalculateUVInBody(_AX_BODY* pzBody, int* pbNeed)
{
    static const char* const acName = "ax_CheckIfNeedCalculateUVInBody";
    if (pzBody == nullptr || pbNeed == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbNeed = 0;
    std::vector<AX_ELEMENT*> vFace;
    if (!st_uv::ListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, &vFace))
        return ax_Fail(acName, 2, "ax_GetAllFaceInBody");
    for (AX_ELEMENT* pFace : vFace) {
        int fPrecise = 0;
        if (ax_CheckPreciseUVCurveIsSet(pFace, &fPrecise) != 0)
            return ax_Fail(acName, 2, "ax_CheckPreciseUVCurveIsSet");
        // One such face settles the answer, so the faces behind it are not read and cannot cause
        // an error.
        if (!fPrecise) {
            *pbNeed = 1;
            return 0;
        }
    }
    return 0;
}
