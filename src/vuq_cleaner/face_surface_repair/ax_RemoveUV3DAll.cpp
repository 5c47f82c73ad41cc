/*
 * Goes down from body to face to loop to UV curve, each level passing the function for the next
 * one to a walk, until ax_RemoveUvcUV3DGeometry drops the curve at the bottom.
 */
#include "vuq_cleaner/face_surface_repair/ax_RemoveUV3DAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"

namespace {

int st_RemoveUV3DOfLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, ax_RemoveUvcUV3DGeometry, AX_WALK_GO_ON);
}

// The loop walk's code becomes the face's code, so a failure deep down reaches the body walk,
// where st_WalkDone handles it.
int st_RemoveUV3DOfFace(AX_ELEMENT* pzFace)
{
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_RemoveUV3DOfLoop, AX_WALK_GO_ON);
}

}  // namespace

int ax_RemoveUV3DAll()
{
    return st_ForEachLoadedBody(ax_RemoveUV3DInBody);
}

int ax_RemoveUV3DInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveUV3DInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Checked here because the walk over all bodies and direct callers both come through this
        // function.
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return st_WalkDone(acName, "ax_DoForAllPB",
                           ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_RemoveUV3DOfFace, AX_WALK_GO_ON,
                                         AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}
