/*
 * Writes the log entry of a loop-direction record. The loop is read from the record and the face
 * from the loop, and both ids are resolved before anything is printed, so a failed lookup leaves
 * no partial entry.
 */
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogLoopDirection(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogLoopDirection";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzLoop = nullptr;
    if (ck_GetErrorInfoLoopDirection(pzAttr, &pzLoop) != 0)
        return ax_Fail(NAME, 11, "ck_GetErrorInfoLoopDirection");
    int32_t iLoopId = 0;
    if (ax_getidx(pzLoop, &iLoopId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    AX_ELEMENT* pzFace = nullptr;
    // A loop without a face is a failure too, since the entry needs both ids.
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 13, "ax_GetLoopFace");
    int32_t iFaceId = 0;
    if (ax_getidx(pzFace, &iFaceId) != 0)
        return ax_Fail(NAME, 14, "ax_getidx");
    // The built-in text has no line end: the lines of a run follow each
    // other on one line, as the system writes them.
    CkLogFormat zFormat;
    st_GetLogLineFormat(5701, ",,%ld,%ld", &zFormat);
    // Loop 12 on face 7 gives ",,12,7" with the built-in text. A text used in its place must take
    // the same two longs, loop first.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iLoopId), static_cast<long>(iFaceId));
    return 0;
}
