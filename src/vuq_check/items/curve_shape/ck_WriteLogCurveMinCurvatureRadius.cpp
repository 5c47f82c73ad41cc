/*
 * Turns one minimum-radius record into a single log line: the record gives edge, radius and
 * parameter, the edge gives its id, and nothing is printed unless both reads succeed.
 */
#include "vuq_check/items/curve_shape/ck_CurveShapeItems.h"

#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogCurveMinCurvatureRadius(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurveMinCurvatureRadius";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    double dRadius = 0.0, dParam = 0.0;
    if (ck_GetErrorInfoCurveMinCurvatureRadius(pzAttr, &pzEdge, &dRadius, &dParam) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoCurveMinCurvatureRadius");
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(3701, ",,%ld,%lf,%lf\n", &zFormat, 1);
    // Arguments must match the format in order and type: %ld needs a long, hence the cast of the
    // int32_t id.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), dRadius, dParam);
    return 0;
}
