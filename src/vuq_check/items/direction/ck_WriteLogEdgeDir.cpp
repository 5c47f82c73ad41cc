/*
 * Writes one log line with the id of the edge that an error record refers to.
 */
#include "vuq_check/items/direction/ck_CheckDirectionItems.h"

#include "vuq_check/framework/ck_DirectionErrorRecords.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogEdgeDir(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogEdgeDir";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    // The code 11 is returned without an ax_Fail entry from this function.
    if (ck_GetErrorInfoEdgeDir(pzAttr, &pzEdge) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    static const char* const BUILT_IN = "   Edge ID[%ld]\n";
    CkLogFormat zFormat;
    st_GetLogLineFormat(7101, BUILT_IN, &zFormat);
    // The cast matches %ld, since int32_t can be narrower than long; whatever format
    // st_GetLogLineFormat leaves in zFormat must likewise take one long.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId));
    return 0;
}
