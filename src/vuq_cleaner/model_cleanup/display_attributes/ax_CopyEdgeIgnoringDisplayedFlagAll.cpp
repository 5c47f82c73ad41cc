/*
 * Hands each edge in the body's edge list to the shared st_CopyEdgeCond through a small callback
 * that fixes its second argument at 1, so the curve's display flag does not decide. The all-bodies
 * entry point repeats this per loaded body.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_CopyEdgeIgnoringDisplayedFlagAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_CopyDisplayedEdgeAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"

namespace {

int st_CopyEdge(AX_ELEMENT* pzEdge)
{
    return st_CopyEdgeCond(pzEdge, 1);
}

}  // namespace

int ax_CopyEdgeIgnoringDisplayedFlagAll()
{
    return st_ForEachLoadedBody(ax_CopyEdgeIgnoringDisplayedFlagInBody);
}

int ax_CopyEdgeIgnoringDisplayedFlagInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CopyEdgeIgnoringDisplayedFlagInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Copying adds edges to the list being walked; without the snapshot the new copies could
        // be visited too.
        return st_WalkDone(acName, "ax_DoForAllByTablePB",
                           ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_CopyEdge, AX_WALK_GO_ON,
                                                AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}
