#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfaceMaxNumPatch(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceMaxNumPatch";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int nU = 0, nV = 0, nPatch = 0;
    if (ck_GetErrorInfoSurfaceMaxNumPatch(pzAttr, &pzTSur, &nU, &nV, &nPatch) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(2201, "   Surface ID[%ld], NumPatch[%ld = %ld * %ld]\n", &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(nPatch), static_cast<long>(nU),
                static_cast<long>(nV));
    return 0;
}
