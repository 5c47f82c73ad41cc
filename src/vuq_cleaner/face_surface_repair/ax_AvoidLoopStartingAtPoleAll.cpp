/*
 * Runs the loop-start repair over every trimmed surface of a body, or of all loaded bodies. The
 * model entry passes the body entry as callback, and the body entry passes the repair itself, so
 * this code holds only the null check, the exception guard and the progress range.
 */
#include "vuq_cleaner/face_surface_repair/ax_AvoidLoopStartingAtPoleAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_uv/seam_pole/ax_AvoidLoopStartingAtPole.h"

int ax_AvoidLoopStartingAtPoleAll()
{
    return st_ForEachLoadedBody(ax_AvoidLoopStartingAtPoleInBody);
}

int ax_AvoidLoopStartingAtPoleInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_AvoidLoopStartingAtPoleInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return st_WalkDone(acName, "ax_DoForAllPB",
                           ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, ax_AvoidLoopStartingAtPole, AX_WALK_GO_ON,
                                         AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}
