/*
 * Sets the display flag to 0 on the curves of edges that have a UV curve. Control goes from the
 * loaded bodies to the edges of a body and then to st_ChangeShowFlagOfEdge, which decides for one
 * edge. Nothing is shared between edges.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ChangeShowFlagAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"

namespace {

// Display attribute kind 1 is the display flag.
const int ST_DISPLAY_FLAG = 1;

}  // namespace

int ax_ChangeShowFlagAll()
{
    return st_ForEachLoadedBody(ax_ChangeShowFlagInBody);
}

int ax_ChangeShowFlagInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ChangeShowFlagInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // AX_WALK_GO_ON keeps the walk going after an edge that fails, so the remaining edges are
        // still treated.
        return st_WalkDone(acName, "ax_DoForAllByTable",
                           ax_DoForAllByTable(pzBody, AX_LIST_BODY_EDGE, st_ChangeShowFlagOfEdge, AX_WALK_GO_ON));
    });
}

int st_ChangeShowFlagOfEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_ChangeShowFlagOfEdge";
    int nUvc = 0;
    if (const int iRc = ax_GetEdgeNumUvc(pzEdge, &nUvc))
        return st_StepFail(acName, 11, iRc, "ax_GetEdgeNumUvc");
    // Left before the curve is fetched, so an edge without UV curves cannot fail for its curve.
    if (nUvc < 1)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return st_StepFail(acName, 21, iRc, "ax_GetEdgeCurve");
    // The flag belongs to the curve, not to the edge. It is written without reading the old value,
    // so a repeated run gives the same result.
    if (const int iRc = ax_SetCurveDispAttr(pzCurve, ST_DISPLAY_FLAG, 0))
        return st_StepFail(acName, 22, iRc, "ax_SetCurveDispAttr");
    return 0;
}
