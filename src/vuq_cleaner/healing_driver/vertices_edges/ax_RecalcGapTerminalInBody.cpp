#include "vuq_cleaner/healing_driver/vertices_edges/ax_RecalcGapTerminalInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_mdedvx.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_RecalcGapTerminal(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_RecalcGapTerminal";
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    if (ax_mdedvx(pzEdge) != 0)
        return ax_Fail(acName, 13, "ax_mdedvx");
    return 0;
}

int ax_RecalcGapTerminalInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_RecalcGapTerminalInBody", 1, "NULL input");
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_RecalcGapTerminal, 0, 0, 100);
}
