/*
 * Writes one log line for an analytic-curve error record, giving the edge index and the name of
 * the curve type. The edge and type come from the record, not from a new look at the geometry.
 */
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogCurveAnalytic(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurveAnalytic";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int iForm = 0;
    if (ck_GetErrorInfoCurveAnalytic(pzAttr, &pzEdge, &iForm) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    static const char* const s_aacName[] = {"Line", "Polyline", "Circle", "Ellipse", "Parabola", "Hyperbola"};
    // The type is one-based and indexes the name table below, so this range must follow the
    // table's length: 1 gives Line, 6 gives Hyperbola.
    if (iForm < 1 || iForm > 6)
        return ax_Fail(acName, 21, "invalid type");
    CkLogFormat zFormat;
    st_GetLogLineFormat(3501, "   Edge ID[%ld], Curve type[%s]\n", &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), s_aacName[iForm - 1]);
    return 0;
}
