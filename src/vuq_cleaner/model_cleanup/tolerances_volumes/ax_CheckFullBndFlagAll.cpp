/*
 * Walks from the loaded bodies to their faces and from each face's first outer loop to its UV
 * curves, where ax_RemoveIllegalFullBndFlag does the work. Each level hands the next one down as a
 * callback, and the walks are started with AX_WALK_GO_ON. A failure is recorded under the name of
 * the level that saw it.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CheckFullBndFlagAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/factory/ax_RemoveIllegalFullBndFlag.h"
#include "vuq_list/KliListType.h"

int st_CheckFullBoundaryFlagToFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CheckFullBoundaryFlagToFace";
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop))
        return st_StepFail(acName, 12, iRc, "ax_GetFaceFirstLoop");
    // A face without an outer loop has no curves to look at and counts as done, not as a failure.
    if (pzLoop == nullptr)
        return 0;
    if (const int iRc = ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, ax_RemoveIllegalFullBndFlag, AX_WALK_GO_ON))
        return st_StepFail(acName, 13, iRc, "ax_RemoveIllegalFullBndFlag2");
    return 0;
}

int ax_CheckFullBndFlagAll()
{
    return st_ForEachLoadedBody(ax_CheckFullBndFlagInBody);
}

int ax_CheckFullBndFlagInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CheckFullBndFlagInBody";
    // The guard turns an exception from the walk into AX_RC_INTERNAL, so none reaches the body
    // walk that calls this.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return st_WalkDone(acName, "ax_DoForAllPB",
                           ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_CheckFullBoundaryFlagToFace, AX_WALK_GO_ON,
                                         AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}
