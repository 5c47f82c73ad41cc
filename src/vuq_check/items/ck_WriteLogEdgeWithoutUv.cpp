#include "vuq_check/items/ck_CheckUvCurveItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogEdgeWithoutUv(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogEdgeWithoutUv";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzUvc = nullptr;
    if (ck_GetErrorInfoEdgeWithoutUv(pzAttr, &pzUvc) != 0)
        return ax_Fail(NAME, 11, "ck_GetErrorInfoEdgeWithoutUv");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 13, "ax_GetUvcEdge");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 14, "ax_GetUvcFace");
    int32_t iEdgeId = 0, iFaceId = 0;
    if (ax_getidx(pzEdge, &iEdgeId) != 0)
        return ax_Fail(NAME, 21, "ax_getidx");
    if (ax_getidx(pzFace, &iFaceId) != 0)
        return ax_Fail(NAME, 22, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(10501, ",,%ld,%ld\n", &zFormat, 1);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iEdgeId), static_cast<long>(iFaceId));
    return 0;
}
