#include "vuq_check/items/ck_EdgeConnectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogEdgesAcuteConnection(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogEdgesAcuteConnection";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzUvc = nullptr;
    double dAngle = 0.0;
    if (ck_GetErrorInfoEdgesAcuteConnection(pzAttr, &pzUvc, &dAngle) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoEdgesAcuteConnection");
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(acName, 3, "ax_GetUvcNextInLoop");
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzNextEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetUvcEdge(pzNext, &pzNextEdge) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    int32_t iId = 0, iNextId = 0;
    if (ax_getidx(pzEdge, &iId) != 0 || ax_getidx(pzNextEdge, &iNextId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(2901, "    Edge ID[%ld]-[%ld]  Angle = (%lf)[DEG]\n", &zFormat, 1);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(iNextId), dAngle);
    return 0;
}
