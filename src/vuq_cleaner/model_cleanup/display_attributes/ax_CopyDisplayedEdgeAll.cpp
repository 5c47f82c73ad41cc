#include "vuq_cleaner/model_cleanup/display_attributes/ax_CopyDisplayedEdgeAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

namespace {

const int ST_DISPLAY_FLAG = 1;
// The create status of a full-boundary face that the kernel made.
const int ST_KERNEL_FULL_BOUNDARY_FACE = 4;

int st_CopyDisplayedEdge(AX_ELEMENT* pzEdge)
{
    return st_CopyEdgeCond(pzEdge, 0);
}

}  // namespace

int st_CopyEdgeCond(AX_ELEMENT* pzEdge, int bIgnoreDisplayed)
{
    static const char* const acName = "st_CopyEdgeCond";
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return st_StepFail(acName, 11, iRc, "ax_GetEdgeCurve");
    int iDisplay = 1;
    if (bIgnoreDisplayed == 0) {
        if (const int iRc = ax_GetCurveDispAttr(pzCurve, ST_DISPLAY_FLAG, &iDisplay))
            return st_StepFail(acName, 12, iRc, "ax_GetCurveDispAttr");
    }
    int nUvc = 0;
    if (const int iRc = ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, nullptr))
        return st_StepFail(acName, 13, iRc, "ax_GetAllElement");
    if (bIgnoreDisplayed == 0 && iDisplay != 1)
        return 0;
    if (nUvc == 0)
        return 0;
    if (nUvc == 1) {
        AX_ELEMENT* pzUvc = nullptr;
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        int iStatus = 0;
        if (const int iRc = ax_GetEdgeFirstUvc(pzEdge, &pzUvc))
            return st_StepFail(acName, 21, iRc, "ax_GetEdgeFirstUvc");
        if (const int iRc = ax_GetUvcLoop(pzUvc, &pzLoop))
            return st_StepFail(acName, 22, iRc, "ax_GetUvcLoop");
        if (const int iRc = ax_GetLoopFace(pzLoop, &pzFace))
            return st_StepFail(acName, 23, iRc, "ax_GetLoopFace");
        if (const int iRc = ax_GetFaceCreateStatus(pzFace, &iStatus))
            return st_StepFail(acName, 24, iRc, "ax_GetFaceCreateStatus");
        if (iStatus == ST_KERNEL_FULL_BOUNDARY_FACE)
            return 0;
    }
    AX_ELEMENT* pzCopy = nullptr;
    if (const int iRc = ax_CopyEdge(pzEdge, 0, nullptr, 0, nullptr, &pzCopy))
        return st_StepFail(acName, 21, iRc, "ax_CopyEdge");
    return 0;
}

int ax_CopyDisplayedEdgeAll()
{
    return st_ForEachLoadedBody(ax_CopyDisplayedEdgeInBody);
}

int ax_CopyDisplayedEdgeInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CopyDisplayedEdgeInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return st_WalkDone(acName, "ax_DoForAllByTablePB",
                           ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_CopyDisplayedEdge, AX_WALK_GO_ON,
                                                AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}
