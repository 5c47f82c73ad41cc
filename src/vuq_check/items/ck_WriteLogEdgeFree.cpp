#include "vuq_check/items/ck_CheckEdgeFree.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogEdgeFree(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogEdgeFree";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    if (ck_GetErrorInfoEdgeFree(pzAttr, &pzEdge) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    char acIdent[AX_IDENTIFICATION_SIZE];
    switch (ch_GetFlagWriteIdentification()) {
    case 0: {
        static const char* const BUILT_IN = ",,%ld\n";
        CkLogFormat zFormat;
        st_GetLogLineFormat(301, BUILT_IN, &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId));
        break;
    }
    case 1:
        st_GetLogIdentification(pzEdge, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s\n", static_cast<long>(iId), acIdent);
        break;
    case 2:
        st_GetLogIdentification(pzEdge, acIdent);
        mog_fprintf(pzLog, ",,<*%s>,<->,<->,,,,,,\n", acIdent);
        break;
    default:
        break;
    }
    return 0;
}
