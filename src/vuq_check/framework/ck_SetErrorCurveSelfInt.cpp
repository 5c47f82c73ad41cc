#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CrossingRecordText.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorCurveSelfInt(AX_ELEMENT* pzEdge, int n, const double* adPair, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ck_SetErrorCurveSelfInt";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    _AX_BODY* pzBody = nullptr;
    if (pzEdge == nullptr || ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 1, "ax_GetElementBody");
    // A half-made record would be read back as a finding.
    KelAutoTempElement zRecord;
    if (st_CreateCrossingRecord(pzBody, AX_CHECK_CURVE_SELF_INT, zRecord.GetAddress()) != 0)
        return ax_Fail(acName, 2, "ax_CreateAttribute");
    AX_ELEMENT* const pzAttr = zRecord.Get();
    if (st_AttachOnce(pzEdge, pzAttr) != 0)
        return ax_Fail(acName, 3, "ax_AttachAttribute");
    if (const int iRc = st_AppendPairTexts(pzAttr, n, adPair))
        return ax_Fail(acName, 10 + iRc, "ax_addatr");
    zRecord.Release();
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}
