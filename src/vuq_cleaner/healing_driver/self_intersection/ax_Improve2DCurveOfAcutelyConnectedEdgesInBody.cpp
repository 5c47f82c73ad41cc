/*
 * Carries the sharp-corner improvement of UV curves from a single face to a body and to the whole
 * model, by passing the face form and then the body form directly as walk callbacks.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_Improve2DCurveOfAcutelyConnectedEdgesInBody.h"

#include "vuq_cleaner/healing_driver/self_intersection/ax_Improve2DCurveOfAcutelyConnectedEdgesInFace.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_Improve2DCurveOfAcutelyConnectedEdgesInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_Improve2DCurveOfAcutelyConnectedEdgesInBody", 1, "NULL pointer");
    // The walk's code is handed back unchanged, so callers see it without a step number of this
    // function.
    return ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, ax_Improve2DCurveOfAcutelyConnectedEdgesInFace,
                                     AX_WALK_GO_ON, 0, 100);
}

int ax_Improve2DCurveOfAcutelyConnectedEdgesAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_Improve2DCurveOfAcutelyConnectedEdgesInBody,
                                        AX_WALK_GO_ON);
}
