#include "vuq_check/items/ck_CheckUvCurveItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogEdgeUvGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogEdgeUvGap";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    double dParam = 0, dGap = 0;
    double adPoint[3] = {0, 0, 0};
    if (ck_GetErrorInfoEdgeUvGap(pzAttr, &pzEdge, &pzFace, &dParam, adPoint, &dGap) != 0)
        return ax_Fail(NAME, 11, "ck_GetErrorInfoEdgeUvGap");
    int32_t iEdgeId = 0, iFaceId = 0;
    if (ax_getidx(pzEdge, &iEdgeId) != 0)
        return ax_Fail(NAME, 21, "ax_getidx");
    if (ax_getidx(pzFace, &iFaceId) != 0)
        return ax_Fail(NAME, 22, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(9901, ",,%ld,%ld,%lf,%lf,%lf,%lf,%lf\n", &zFormat, 1);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iEdgeId), static_cast<long>(iFaceId), dGap, dParam,
                adPoint[0], adPoint[1], adPoint[2]);
    return 0;
}
