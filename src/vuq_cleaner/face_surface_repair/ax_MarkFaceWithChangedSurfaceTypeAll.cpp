/*
 * Runs the changed-surface-type marking over the faces of one body, or over each loaded body
 * through that same body entry, so both ways mark by one rule. A null body is refused before the
 * walk starts, and st_WalkDone turns the walk's outcome into the return code.
 */
#include "vuq_cleaner/face_surface_repair/ax_MarkFaceWithChangedSurfaceTypeAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/element_ops/brep_records/ax_HandleFaceWithChangedSurfaceType.h"
#include "vuq_list/KliListType.h"

int ax_MarkFaceWithChangedSurfaceTypeAll()
{
    return st_ForEachLoadedBody(ax_MarkFaceWithChangedSurfaceTypeInBody);
}

int ax_MarkFaceWithChangedSurfaceTypeInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MarkFaceWithChangedSurfaceTypeInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return st_WalkDone(acName, "ax_DoForAllPB",
                           ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, ax_MarkFaceWithChangedSurfaceType,
                                         AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}
