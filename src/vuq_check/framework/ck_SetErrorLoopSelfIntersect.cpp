#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CrossingRecordText.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorLoopSelfIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                                 AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ck_SetErrorLoopSelfIntersect";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (pzUvc1 == nullptr || pzUvc2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzLoop1 = nullptr;
    AX_ELEMENT* pzLoop2 = nullptr;
    if (ax_GetUvcLoop(pzUvc1, &pzLoop1) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcLoop");
    if (ax_GetUvcLoop(pzUvc2, &pzLoop2) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcLoop");
    if (pzLoop1 != pzLoop2)
        return ax_Fail(acName, 13, "no common loop");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc1, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvcEdge");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 22, "ax_GetElementBody");
    // A half-made record would be read back as a finding.
    KelAutoTempElement zRecord;
    if (st_CreateCrossingRecord(pzBody, AX_CHECK_LOOP_SELF_INTERSECT, zRecord.GetAddress()) != 0)
        return ax_Fail(acName, 23, "ax_CreateAttribute");
    AX_ELEMENT* const pzAttr = zRecord.Get();
    if (st_AttachOnce(pzUvc1, pzAttr) != 0)
        return ax_Fail(acName, 25, "ax_AttachAttribute");
    if (pzUvc2 != pzUvc1 && st_AttachOnce(pzUvc2, pzAttr) != 0)
        return ax_Fail(acName, 26, "ax_AttachAttribute");
    if (const int iRc = st_AppendPairTexts(pzAttr, n, adPair))
        return ax_Fail(acName, 30 + iRc, "ax_addatr");
    zRecord.Release();
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}
