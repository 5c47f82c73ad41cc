#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogCurveMaxNumSeg(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogCurveMaxNumSeg";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int nSeg = 0;
    if (ck_GetErrorInfoCurveMaxNumSeg(pzAttr, &pzEdge, &nSeg) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(2101, "   Edge ID[%ld], NumSeg[%ld]\n", &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(nSeg));
    return 0;
}
