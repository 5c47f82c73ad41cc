/*
 * Writes the log lines of one duplicate group record: a head line with the member count, then a
 * line per member with its index and, if asked, its volume's index. The descriptor supplies the
 * record reader, both line formats and the closing text. The record is read before anything is
 * printed, so an unreadable one leaves no output, while a failing member leaves the earlier lines
 * written.
 */
#include "vuq_check/items/duplicates/st_WriteLogDuplicateGroup.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_WriteLogDuplicateGroup(const StDuplicateGroupLog& zLog, AX_ELEMENT* pzAttr, FILE* pzLog)
{
    if (pzLog == nullptr)
        return ax_Fail(zLog.acName, 1, "NULL file pointer");
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zMember;
    if (zLog.pfGetInfo(pzAttr, &n, zMember.Out()) != 0)
        return ax_Fail(zLog.acName, 2, "ck_GetErrorInfo");
    CkLogFormat zHead, zLine;
    st_GetLogLineFormat(zLog.iHead, zLog.acHead, &zHead, 0);
    st_GetLogLineFormat(zLog.iMember, zLog.acMember, &zLine, zLog.iMemberKeepNewLine);
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(n));
    for (int i = 0; i < n && zMember.Get() != nullptr; ++i) {
        AX_ELEMENT* pz = zMember[static_cast<size_t>(i)];
        int32_t iId = 0;
        if (ax_getidx(pz, &iId) != 0)
            return ax_Fail(zLog.acName, 12, "ax_getidx");
        // The flag must agree with the member format, which gets one long here and two in the
        // volume branch below.
        if (!zLog.bVolume) {
            mog_fprintf(pzLog, zLine.acText, static_cast<long>(iId));
            continue;
        }
        AX_ELEMENT* pzVolume = nullptr;
        int32_t iVolume = 0;
        if (ax_GetShellVolume(pz, &pzVolume) != 0 || ax_getidx(pzVolume, &iVolume) != 0)
            return ax_Fail(zLog.acName, 12, "ax_GetShellVolume");
        mog_fprintf(pzLog, zLine.acText, static_cast<long>(iId), static_cast<long>(iVolume));
    }
    if (zLog.acEnd != nullptr)
        mog_fprintf(pzLog, "%s", zLog.acEnd);
    return 0;
}
