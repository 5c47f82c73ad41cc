#include "vuq_cleaner/healing_driver/ax_AdjustVertexAll2.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

int st_AdjustVertexOfBody(AX_ELEMENT* pzBody, int64_t lFlag)
{
    return ax_AdjustVertexInBody2(pzBody, static_cast<int>(lFlag));
}

}  // namespace

int ax_AdjustVertexInBody2(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_AdjustVertexInBody2");
}

int ax_AdjustVertexAll2(int iFlag)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_AdjustVertexOfBody, AX_WALK_GO_ON, iFlag);
}
