/*
 * Hands the edges of one body, or of the loaded bodies, to ax_BreakHighCurvatureCurve and carries
 * on after an edge that fails.
 */
#include "vuq_cleaner/face_surface_repair/ax_BreakHighCurvatureCurveAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_division/ax_BreakHighCurvatureCurve.h"

int ax_BreakHighCurvatureCurveAll()
{
    return st_ForEachLoadedBody(ax_BreakHighCurvatureCurveInBody);
}

int ax_BreakHighCurvatureCurveInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_BreakHighCurvatureCurveInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The checked table walk is needed because breaking an edge replaces it, so an element
        // pointer collected beforehand could be stale by the time its turn comes.
        return st_WalkDone(acName, "ax_DoForAllByTableCheck",
                           ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_EDGE, ax_BreakHighCurvatureCurve,
                                                   AX_WALK_GO_ON));
    });
}
