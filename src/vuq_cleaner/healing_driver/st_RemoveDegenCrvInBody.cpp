#include "vuq_cleaner/healing_driver/st_RemoveDegenCrvInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// -1 ends the search at the first degenerate curve.
int st_IsDegenerate(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    int iDegen = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) == 0 && pzCurve != nullptr && ax_GetCurveDegenFlag(pzCurve, &iDegen) == 0 &&
        iDegen == 1)
        return -1;
    return 0;
}

}  // namespace

int st_RemoveDegenCrvInBody(AX_ELEMENT* pzBody)
{
    static const char* const NAME = "st_RemoveDegenCrvInBody";
    if (pzBody == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    if (ax_DoForAll(pzBody, AX_LIST_BODY_EDGE, st_IsDegenerate, 1) == -1)
        return AX_NOT_AVAILABLE(NAME);
    return 0;
}
