#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CrossingRecordText.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorLoopsIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                              AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ck_SetErrorLoopsIntersect";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (pzUvc1 == nullptr || pzUvc2 == nullptr || ax_GetUvcEdge(pzUvc1, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvcEdge");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 2, "ax_GetElementBody");
    // A half-made record would be read back as a finding.
    KelAutoTempElement zRecord;
    if (st_CreateCrossingRecord(pzBody, AX_CHECK_LOOPS_INTERSECT, zRecord.GetAddress()) != 0)
        return ax_Fail(acName, 3, "ax_CreateAttribute");
    AX_ELEMENT* const pzAttr = zRecord.Get();
    if (st_AttachOnce(pzUvc1, pzAttr) != 0)
        return ax_Fail(acName, 4, "ax_AttachAttribute");
    if (pzUvc2 != pzUvc1 && st_AttachOnce(pzUvc2, pzAttr) != 0)
        return ax_Fail(acName, 5, "ax_AttachAttribute");
    if (const int iRc = st_AppendPairTexts(pzAttr, n, adPair))
        return ax_Fail(acName, 10 + iRc, "ax_addatr");
    zRecord.Release();
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}
