#include "vuq_element/factory/ax_GetVxeEdgeTerminalCod.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_GetVxeEdgeTerminalCod(AX_ELEMENT* pzVxe, double adPoint[3])
{
    static const char* const acName = "ax_GetVxeEdgeTerminalCod";
    if (adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iConnection = 0;
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        return ax_Fail(acName, 2, "ax_GetVxeConnection");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 3, "ax_GetVxeEdge");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 4, "ax_GetEdgeGeometryPtr");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 41, "ax_GetTol");
    double dStart = 0.0, dEnd = 0.0;
    const bool bRange = gm_GetCurveParamRange(pzCurve, &dStart, &dEnd) == 0;
    double t = 0.0;
    if (iConnection == 1) {
        if (!bRange)
            return ax_Fail(acName, 5, "gm_GetCurveParamRange");
        t = dStart;
    } else if (iConnection == 2) {
        if (!bRange)
            return ax_Fail(acName, 6, "gm_GetCurveParamRange");
        t = dEnd;
    } else
        return ax_Fail(acName, 7, "Invalid connection flag.");
    if (ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 5, "ax_gtptvc");
    return 0;
}
