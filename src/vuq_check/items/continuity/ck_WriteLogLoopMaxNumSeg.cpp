/*
 * Writes the log line for one loop with too many segments. The record gives the loop and its
 * segment count, the face is found from the loop, and both are printed by ID.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogLoopMaxNumSeg(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogLoopMaxNumSeg";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzLoop = nullptr;
    int nSegment = 0;
    if (ck_GetErrorInfoLoopMaxNumSeg(pzAttr, &pzLoop, &nSegment) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoLoopMaxNumSeg");
    int32_t iLoop = 0;
    if (ax_getidx(pzLoop, &iLoop) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    AX_ELEMENT* pzFace = nullptr;
    // A loop without a face is an error here, since the line needs a face ID.
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 13, "ax_GetLoopFace");
    int32_t iFace = 0;
    if (ax_getidx(pzFace, &iFace) != 0)
        return ax_Fail(acName, 14, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(4901, "    Loop ID[%ld] in Face[%ld], Segment number[%ld]\n", &zFormat);
    // The format takes three longs in the order loop, face, count, so the casts must stay in step
    // with its %ld conversions.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iLoop), static_cast<long>(iFace),
                static_cast<long>(nSegment));
    return 0;
}
