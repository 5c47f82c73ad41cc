#include "vuq_check/items/ck_Check3dGaps.h"

#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogEdgeVertexGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogEdgeVertexGap";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    double dGap = 0.0;
    if (ck_GetErrorInfoEdgeVertexGap(pzAttr, &pzVertex, &pzEdge, &dGap) != 0)
        return 11;
    int32_t iVertex = 0, iEdge = 0;
    if (ax_getidx(pzVertex, &iVertex) != 0 || ax_getidx(pzEdge, &iEdge) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    static const char* const BUILT_IN = ",,%ld,%ld,%lf\n";
    CkLogFormat zFormat;
    st_GetLogLineFormat(901, BUILT_IN, &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iVertex), static_cast<long>(iEdge), dGap);
    return 0;
}
