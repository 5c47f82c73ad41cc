/*
 * Refines free edges by nested walks: the model walk calls the body function for each loaded body,
 * and that walks the body's faces with st_RefineFace, which fixes the second argument at 0 to fit
 * the walk's one-argument callback.
 */
#include "vuq_cleaner/model_cleanup/model_wrappers/ax_RefineFreeEdgeAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"

namespace {

int st_RefineFace(AX_ELEMENT* pzFace)
{
    return ax_RefineFreeEdgeInFace2(pzFace, 0);
}

}  // namespace

int ax_RefineFreeEdgeInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, st_RefineFace, AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM,
                                AX_STEP_PROGRESS_TO);
}

int ax_RefineFreeEdgeAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RefineFreeEdgeInBody, AX_WALK_GO_ON);
}
