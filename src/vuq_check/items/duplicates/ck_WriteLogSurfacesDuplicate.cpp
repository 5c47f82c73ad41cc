/*
 * Writes one record of two duplicate surfaces to the log as a single line with both ids. The ids
 * are fetched before printing, so the line appears whole or not at all.
 */
#include "vuq_check/items/duplicates/ck_CheckSurfacesDuplicate.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_WriteLogSurfacesDuplicate(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfacesDuplicate";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zSurface;
    if (ck_GetErrorInfoSurfacesDuplicate(pzAttr, &n, zSurface.Out()) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoSurfacesDuplicate");
    // Any count other than two, or a missing list, ends the call with 0 and no line.
    if (n != 2 || zSurface.Get() == nullptr)
        return 0;
    int32_t aiId[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i)
        if (ax_getidx(zSurface[i], &aiId[i]) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
    // The format is left at its default last argument, as this line stands alone.
    CkLogFormat zFormat;
    st_GetLogLineFormat(5101, "    Surface ID : [%ld] - [%ld]\n", &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(aiId[0]), static_cast<long>(aiId[1]));
    return 0;
}
