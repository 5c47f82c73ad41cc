#include "vuq_cleaner/healing_driver/ax_RemoveSliverFaceInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

int st_RemoveSliverFaceOfBody(void* pContext, AX_ELEMENT* pzBody)
{
    return ax_RemoveSliverFaceInBody(pzBody, *static_cast<const double*>(pContext));
}

}  // namespace

int ax_RemoveSliverFaceInBody(AX_ELEMENT* pzBody, double dTol)
{
    (void)dTol;
    if (pzBody == nullptr)
        return ax_Fail("ax_RemoveSliverFaceInBody", 1, "NULL input");
    return AX_NOT_AVAILABLE("ax_RemoveSliverFaceInBody");
}

int ax_RemoveSliverFaceAll(double dTol)
{
    return ax_DoForAllLoadedBodyInModelWithTol(ax_GetModel(), st_RemoveSliverFaceOfBody, &dTol, AX_WALK_GO_ON);
}
