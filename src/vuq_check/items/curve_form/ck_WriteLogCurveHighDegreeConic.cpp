/*
 * Writes one log line for a high-degree conic record, with the edge index and the degree that the
 * record getter returns.
 */
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogCurveHighDegreeConic(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurveHighDegreeConic";
    if (pzLog == nullptr || pzAttr == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int iDegree = 0;
    if (ck_GetErrorInfoCurveHighDegreeConic(pzAttr, &pzEdge, &iDegree) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    // Both values are widened to long before printing because the format uses %ld; any text
    // supplied for this line must keep the two conversions in this order.
    st_GetLogLineFormat(11401, "   Edge ID[%ld], Degree[%ld]\n", &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(iDegree));
    return 0;
}
