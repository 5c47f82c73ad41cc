/*
 * Runs ax_clnsem over the faces of one body or of the loaded bodies. Within a body the walk goes
 * on past a failing face.
 */
#include "vuq_cleaner/face_surface_repair/ax_CleanCurveOnSeamAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/seam_pole/ax_clnsem.h"

namespace {

// The walk takes a callback with the face as its single argument, so this binds the second
// argument of ax_clnsem to 0.
int st_CleanSeamOfFace(AX_ELEMENT* pzFace)
{
    return ax_clnsem(pzFace, 0);
}

}  // namespace

int ax_CleanCurveOnSeamAll()
{
    // Calls the model walk directly because this step needs AX_WALK_STOP between bodies.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_CleanCurveOnSeamInBody, AX_WALK_STOP);
}

int ax_CleanCurveOnSeamInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CleanCurveOnSeamInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return st_WalkDone(acName, "ax_DoForAllPB",
                           ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_CleanSeamOfFace, AX_WALK_GO_ON,
                                         AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}
