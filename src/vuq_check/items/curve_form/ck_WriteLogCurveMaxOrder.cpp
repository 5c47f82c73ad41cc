/*
 * Writes one log line for a maximum-order record, holding the edge index and the order less one.
 */
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogCurveMaxOrder(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurveMaxOrder";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int iOrder = 0;
    if (ck_GetErrorInfoCurveMaxOrder(pzAttr, &pzEdge, &iOrder) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(3401, ",,%ld,%ld\n", &zFormat);
    // The record keeps the order but the degree is printed, so a curve recorded with order 6
    // appears as 5.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(iOrder - 1));
    return 0;
}
