/*
 * Writes one record of two partly duplicate curves as a single comma-separated row. Both edge ids
 * are looked up before anything is printed, so a failure leaves no partial row in the log.
 */
#include "vuq_check/items/duplicates/ck_CheckPartlyDuplicated.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_WriteLogCurvesDuplicatePartly(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurvesDuplicatePartly";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT *pzEdge1 = nullptr, *pzEdge2 = nullptr;
    double dLength1 = 0.0, dLength2 = 0.0, adRange1[2] = {0.0, 0.0}, adRange2[2] = {0.0, 0.0};
    if (ck_GetErrorInfoCurvesDuplicatePartly(pzAttr, &pzEdge1, &pzEdge2, &dLength1, adRange1, &dLength2, adRange2) !=
        0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoCurvesDuplicatePartly");
    int32_t i1 = 0, i2 = 0;
    if (ax_getidx(pzEdge1, &i1) != 0)
        return ax_Fail(acName, 3, "ax_getidx");
    if (ax_getidx(pzEdge2, &i2) != 0)
        return ax_Fail(acName, 4, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(11001, ",,%ld,%ld,%lf,%lf,%lf,%lf,%lf,%lf\n", &zFormat);
    // Eight values go out, first the two ids, then length, range start and range end for each
    // edge. Any text used for message 11001 has to take them in this order and with these types.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(i1), static_cast<long>(i2), dLength1, adRange1[0],
                adRange1[1], dLength2, adRange2[0], adRange2[1]);
    return 0;
}
