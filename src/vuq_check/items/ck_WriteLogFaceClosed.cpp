#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogFaceClosed(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogFaceClosed";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzFace = nullptr;
    if (ck_GetErrorInfoFaceClosed(pzAttr, &pzFace) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    static const char* const BUILT_IN = "    Face ID[%ld]\n";
    CkLogFormat zFormat;
    st_GetLogLineFormat(5601, BUILT_IN, &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId));
    return 0;
}
