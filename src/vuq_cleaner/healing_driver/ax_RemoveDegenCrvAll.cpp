/*
 * Passes the per-body removal to the walk over the current model's loaded bodies and returns the
 * walk's code unchanged.
 */
#include "vuq_cleaner/healing_driver/ax_RemoveDegenCrvAll.h"

#include "vuq_cleaner/healing_driver/st_RemoveDegenCrvInBody.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"

int ax_RemoveDegenCrvAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_RemoveDegenCrvInBody, AX_WALK_GO_ON);
}
