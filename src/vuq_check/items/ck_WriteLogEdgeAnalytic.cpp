#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include "nurbs/ac/ac_curve.h"

namespace {

const char* CurveTypeName(int iType)
{
    static const char* const aacName[] = {"Line", "Polyline", "Circle", "Ellipse", "Parabola", "Hyperbola"};
    if (iType >= 1 && iType <= 6)
        return aacName[iType - 1];
    ax_ErrorClear("ck_WriteLogEdgeAnalytic", 0, "invalid curve type", __FILE__, __LINE__);
    return "Unknown type (internal error)";
}

} // namespace

int ck_WriteLogEdgeAnalytic(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogEdgeAnalytic";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    if (ck_GetErrorInfoEdgeAnalytic(pzAttr, &pzEdge) != 0)
        return 11;
    NW_CURVE* pzCurve = nullptr;
    int iType = 0;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr || ac_GetNbcType(pzCurve, &iType) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbcType");
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME, 13, "ax_getidx");
    static const char* const BUILT_IN = "   Edge ID[%ld], type[%s]\n";
    CkLogFormat zFormat;
    st_GetLogLineFormat(8501, BUILT_IN, &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), CurveTypeName(iType));
    return 0;
}
