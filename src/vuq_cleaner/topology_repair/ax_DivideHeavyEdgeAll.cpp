#include "vuq_cleaner/topology_repair/ax_DivideHeavyEdgeAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideHeavyEdgeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideHeavyEdgeInBody");
}

int ax_DivideHeavyEdgeAll()
{
    return st_ForEachLoadedBody(ax_DivideHeavyEdgeInBody);
}
