#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/zb/zb_construct.h"

#include <new>
#include <vector>

int ck_WriteLogCurveSmallKnotGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurveSmallKnotGap";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int n = 0;
    CkArray<int32_t> zIndex;
    if (ck_GetErrorInfoCurveSmallKnotGap(pzAttr, &pzEdge, &n, &zIndex.p) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoCurveSmallKnotGap");
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 13, "ax_GetEdgeGeometryPtr");
    int32_t nKnot = 0;
    if (nwGetInt(pzCurve, nullptr, nullptr, &nKnot) != 0 || nKnot < 0)
        return ax_Fail(acName, 14, "nwGetInt");
    std::vector<double> vKnot;
    try {
        vKnot.resize(static_cast<size_t>(nKnot));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 15, "ax_calloc");
    }
    if (nwGetDbl(pzCurve, nullptr, vKnot.data()) != 0)
        return ax_Fail(acName, 16, "nwGetDbl");
    CkLogFormat zFormat;
    st_GetLogLineFormat(6501, "    Edge ID[%ld] Number of Small Knot Gap = %ld\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(n));
    static const char* const BUILT_IN = "         Knot No [%.5lf]-[%.5lf]  Gap = (%lf)\n";
    CkLogFormat azLine[2];
    st_GetLogLineFormat(6502, BUILT_IN, &azLine[0]);
    st_GetLogLineFormat(6503, BUILT_IN, &azLine[1]);
    for (int i = 0; i < n; ++i) {
        const int32_t k = zIndex.p[i];
        // A record older than the curve may name knots it no longer has.
        if (k < 1 || k >= nKnot)
            continue;
        const double a = vKnot[static_cast<size_t>(k) - 1], b = vKnot[static_cast<size_t>(k)];
        mog_fprintf(pzLog, azLine[i == 0 ? 0 : 1].acText, a, b, b - a);
    }
    return 0;
}
