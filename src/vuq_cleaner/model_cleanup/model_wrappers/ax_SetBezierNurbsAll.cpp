/*
 * Passes one integer through the model walk to ax_SetBezierNurbsInBody for each loaded body.
 */
#include "vuq_cleaner/model_cleanup/model_wrappers/ax_SetBezierNurbsAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_SetBezierNurbsInBody.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"

namespace {

int st_Body(AX_ELEMENT* pzBody, int64_t lValue)
{
    return ax_SetBezierNurbsInBody(pzBody, *reinterpret_cast<const int*>(lValue));
}

}  // namespace

int ax_SetBezierNurbsAll(int iValue)
{
    // The walk's data is an int64_t holding iValue's address, which is good only during this call.
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_Body, AX_WALK_GO_ON,
                                                reinterpret_cast<int64_t>(&iValue));
}
