/*
 * Writes the log line for one recorded G2 gap between curves. The record gives back the vertex,
 * the two edges and the gap; the elements are turned into IDs, and the line is printed through a
 * format looked up by number.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogCurvesG2Con(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurvesG2Con";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    double dValue = 0.0;
    if (ck_GetErrorInfoCurvesG2Con(pzAttr, &pzVertex, &apzEdge[0], &apzEdge[1], &dValue) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoCurvesG2Con");
    int32_t iVertex = 0;
    int32_t aiEdge[2] = {0, 0};
    // The IDs are read before printing, so a failed lookup leaves no partial line in the log.
    if (ax_getidx(pzVertex, &iVertex) != 0)
        return ax_Fail(acName, 11, "ax_getidx");
    for (int i = 0; i < 2; ++i)
        if (ax_getidx(apzEdge[i], &aiEdge[i]) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(6401, "    Vertex ID[%ld]  Edge ID[%ld]-[%ld]  G2 Gap = (%lf)\n", &zFormat);
    // Whatever text zFormat holds must take three longs and a double in this order. The casts
    // match the 32-bit IDs to %ld.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iVertex), static_cast<long>(aiEdge[0]),
                static_cast<long>(aiEdge[1]), dValue);
    return 0;
}
