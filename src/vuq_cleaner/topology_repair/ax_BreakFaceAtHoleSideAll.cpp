#include "vuq_cleaner/topology_repair/ax_BreakFaceAtHoleSideAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakFaceAtHoleSideInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_BreakFaceAtHoleSideInBody");
}

int ax_BreakFaceAtHoleSideAll()
{
    return st_ForEachLoadedBody(ax_BreakFaceAtHoleSideInBody);
}
