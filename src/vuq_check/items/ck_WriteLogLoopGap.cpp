/*
 * Turns a recorded loop gap into a line of the check log. The record is unpacked first, then
 * st_PrepareLoopGapLog fills the ids and texts and tells whether a line is still due, and the form
 * it reports picks the wording. A step that fails ends the writer before it prints anything
 * itself.
 */
#include "vuq_check/items/ck_CheckLoopGap.h"

#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_check/items/st_LoopGapLog.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogLoopGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogLoopGap";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    double dGap = 0.0;
    if (ck_GetErrorInfoLoopGap(pzAttr, &pzLoop, apzVertex, apzEdge, &dGap) != 0)
        return ax_Fail(NAME, 2, "ck_GetErrorInfoLoopGap");
    StLoopGapLog zLog;
    int bLine = 0;
    // A nonzero result goes back to the caller as it is, without another ax_Fail. Success with
    // bLine at 0 also ends the writer, so zLog is read only when a line is due.
    const int iRc = st_PrepareLoopGapLog(NAME, {18, 19, 21}, pzLoop, apzVertex, apzEdge, dGap, pzLog, &zLog, &bLine);
    if (iRc != 0)
        return iRc;
    if (bLine == 0)
        return 0;
    if (zLog.iForm == 0) {
        static const char* const BUILT_IN =
            "    Face ID[%ld], Vertex ID[%ld], Edge ID[%ld], Vertex ID[%ld], Edge ID[%ld], Gap = (%lf) \n";
        CkLogFormat zFormat;
        st_GetLogLineFormat(1001, BUILT_IN, &zFormat);
        // The text for 1001 must take five %ld and then one %lf in this order. The casts matter
        // because a variadic call does not convert an id to the long that %ld reads.
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(zLog.iFace), static_cast<long>(zLog.aiVertex[0]),
                    static_cast<long>(zLog.aiEdge[0]), static_cast<long>(zLog.aiVertex[1]),
                    static_cast<long>(zLog.aiEdge[1]), dGap);
    } else {
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%ld,%ld,%s,%s,%s,%s,%s,%lf\n", static_cast<long>(zLog.iFace),
                    static_cast<long>(zLog.aiVertex[0]), static_cast<long>(zLog.aiEdge[0]),
                    static_cast<long>(zLog.aiVertex[1]), static_cast<long>(zLog.aiEdge[1]), zLog.acFace, zLog.acVertex1,
                    zLog.acEdge1, zLog.acVertex2, zLog.acEdge2, dGap);
    }
    return 0;
}
