#include "vuq_check/framework/ck_ErrorRecordOfLoopGap.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CrossingRecordText.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_SetLoopGapRecord(const char* acName, int32_t iCheck, AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2],
                        AX_ELEMENT* const apzEdge[2], double dGap, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (pzLoop == nullptr || apzVertex == nullptr || apzEdge == nullptr || apzVertex[0] == nullptr ||
        apzVertex[1] == nullptr || apzEdge[0] == nullptr || apzEdge[1] == nullptr)
        return ax_Fail(acName, 3, "NULL pointer");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(apzVertex[0], &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 1, "ax_GetElementBody");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 9, "ax_GetLoopFace");
    // A half-made record would be read back as a finding.
    KelAutoTempElement zRecord;
    if (st_CreateCrossingRecord(reinterpret_cast<AX_ELEMENT*>(pzBody), iCheck, zRecord.GetAddress()) != 0)
        return ax_Fail(acName, 2, "ax_CreateAttribute");
    AX_ELEMENT* const pzAttr = zRecord.Get();
    // The getter reads the related elements back by this order.
    if (st_AttachOnce(pzFace, pzAttr) != 0)
        return ax_Fail(acName, 10, "ax_AttachAttribute");
    if (st_AttachOnce(apzVertex[0], pzAttr) != 0 || st_AttachOnce(apzEdge[0], pzAttr) != 0)
        return ax_Fail(acName, 11, "ax_AttachAttribute");
    if ((apzVertex[1] != apzVertex[0] && st_AttachOnce(apzVertex[1], pzAttr) != 0) ||
        (apzEdge[1] != apzEdge[0] && st_AttachOnce(apzEdge[1], pzAttr) != 0))
        return ax_Fail(acName, 13, "ax_AttachAttribute");
    char acText[40] = {0};
    if (mog_sprintf(acText, "%25.16E", dGap) < 0)
        return ax_Fail(acName, 21, "mog_sprintf");
    const char* apcText[1] = {acText};
    if (ax_addatr(pzAttr, 1, apcText) != 0)
        return ax_Fail(acName, 22, "ax_addatr");
    zRecord.Release();
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

}  // namespace

int ck_SetErrorLoopGap(AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2], AX_ELEMENT* const apzEdge[2], double dGap,
                       AX_ELEMENT** ppzAttr)
{
    return st_SetLoopGapRecord("ck_SetErrorLoopGap", AX_CHECK_LOOP_GAP, pzLoop, apzVertex, apzEdge, dGap, ppzAttr);
}

int ck_SetErrorLoopGapWithUv3d(AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2], AX_ELEMENT* const apzEdge[2],
                               double dGap, AX_ELEMENT** ppzAttr)
{
    return st_SetLoopGapRecord("ck_SetErrorLoopGapWithUv3d", AX_CHECK_LOOP_GAP_WITH_UV3D, pzLoop, apzVertex, apzEdge,
                               dGap, ppzAttr);
}
