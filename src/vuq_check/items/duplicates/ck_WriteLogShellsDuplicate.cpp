/*
 * Writes one record of two duplicate shells to the log, each shell looked up together with its
 * volume. All four ids are gathered before the single print, so a failure on the second shell
 * leaves no output for the first.
 */
#include "vuq_check/items/duplicates/ck_CheckShellsDuplicate.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_WriteLogShellsDuplicate(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogShellsDuplicate";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zShell;
    if (ck_GetErrorInfoShellsDuplicate(pzAttr, &n, zShell.Out()) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoShellsDuplicate");
    // A record that does not hold exactly two shells is skipped and counts as success.
    if (n != 2 || zShell.Get() == nullptr)
        return 0;
    long al[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < 2; ++i) {
        AX_ELEMENT* pzVolume = nullptr;
        int32_t iShell = 0, iVolume = 0;
        // A shell without a volume is an error here, since the line needs a volume id.
        if (ax_GetShellVolume(zShell[i], &pzVolume) != 0 || pzVolume == nullptr)
            return ax_Fail(acName, 21, "ax_GetShellVolume");
        if (ax_getidx(zShell[i], &iShell) != 0)
            return ax_Fail(acName, 22, "ax_getidx");
        if (ax_getidx(pzVolume, &iVolume) != 0)
            return ax_Fail(acName, 23, "ax_getidx");
        // Shell and volume ids alternate: the first shell fills places 0 and 1, the second places
        // 2 and 3.
        al[2 * i] = iShell;
        al[2 * i + 1] = iVolume;
    }
    // The built-in text names the first shell; a catalogue text may take
    // all four values.
    CkLogFormat zFormat;
    st_GetLogLineFormat(7901, "        Shell ID[%ld] in Volume[%ld]\n", &zFormat);
    mog_fprintf(pzLog, zFormat.acText, al[0], al[1], al[2], al[3]);
    return 0;
}
