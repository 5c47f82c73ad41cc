#include "vuq_apx/ax_RemoveSmallSegment.h"

#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_RemoveSmallSegment(const double adTol[3], AX_ELEMENT* pzEdge)
{
    static const char* const NAME = "ax_RemoveSmallSegment";
    AX_ELEMENT* pzCurve = nullptr;
    if (adTol == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 2, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(NAME, 6, "ax_GetCurveGeometryPtr");
    int nShort = 0;
    if (mcCheckShortSegment(adTol, pzGeometry, &nShort, nullptr) != 0)
        return ax_Fail(NAME, 11, "mcCheckShortSegment");
    return nShort == 0 ? 0 : AX_NOT_AVAILABLE(NAME);
}
