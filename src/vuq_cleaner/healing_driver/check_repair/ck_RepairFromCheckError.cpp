#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFromCheckError.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_apx/approximation/ax_ApproximateCurve.h"
#include "vuq_apx/ax_RemoveSmallSegment.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalFace.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

namespace {

// The first element of the type that the record is related to. 0; 1 the
// relations cannot be read; 2 none of that type.
int st_RelatedOfType(AX_ELEMENT* pzError, char cType, AX_ELEMENT** ppzElement)
{
    *ppzElement = nullptr;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAttrRelatedElementType(pzError, cType, &n, &apz) != 0)
        return 1;
    if (apz != nullptr && n > 0)
        *ppzElement = apz[0];
    void* pv = apz;
    ax_free(&pv);
    return *ppzElement != nullptr ? 0 : 2;
}

// -1 another check; 0 of the check; else the type read failed.
int st_IsErrorOf(AX_ELEMENT* pzError, int32_t iCheck)
{
    int iType = 0;
    if (ax_GetAttrType(pzError, &iType) != 0)
        return 1;
    return iType == iCheck ? 0 : -1;
}

}  // namespace

int ck_RepairCurveShortSeg(AX_ELEMENT* pzError)
{
    static const char* const acName = "ck_RepairCurveShortSeg";
    if (pzError == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    const int iOf = st_IsErrorOf(pzError, AX_CHECK_CURVE_SHORT_SEG);
    if (iOf < 0)
        return -1;
    if (iOf > 0)
        return ax_Fail(acName, 2, "ax_GetAttrType");
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = st_RelatedOfType(pzError, AX_TYPE_EDGE, &pzEdge))
        return st_StepFail(acName, 3, iRc, "ax_GetAttrRelatedElementType");
    double dThreshold = 0.0;
    if (const int iRc = ck_GetThresholdDouble(AX_CHECK_CURVE_SHORT_SEG, &dThreshold))
        return st_StepFail(acName, 4, iRc, "ck_GetThresholdDouble");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 5, iRc, "ax_GetTol");
    // Segments shorter than the check's threshold are what the check found.
    adTol[2] = std::max(adTol[2], dThreshold);
    const int iRemove = ax_RemoveSmallSegment(adTol, pzEdge);
    if (iRemove == 0)
        return 0;
    ax_ErrorClear(acName, iRemove, "ax_RemoveSmallSegment", __FILE__, __LINE__);
    if (const int iRc = ax_ApproximateCurve(adTol, 0, pzEdge))
        return st_StepFail(acName, 31, iRc, "ax_ApproximateCurve");
    return 0;
}

int ck_RepairSurfaceSelfIntersect(AX_ELEMENT* pzError)
{
    static const char* const acName = "ck_RepairSurfaceSelfIntersect";
    if (pzError == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    const int iOf = st_IsErrorOf(pzError, AX_CHECK_SURFACE_SELF_INTERSECT);
    if (iOf < 0)
        return -1;
    if (iOf > 0)
        return ax_Fail(acName, 2, "ax_GetAttrType");
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = st_RelatedOfType(pzError, AX_TYPE_FACE, &pzFace))
        return st_StepFail(acName, 3, iRc, "ax_GetAttrRelatedElementType");
    return ax_RecalcIllegalFace2(pzFace, 0, 0, 0, 0);
}
