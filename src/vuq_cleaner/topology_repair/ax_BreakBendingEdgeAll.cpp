#include "vuq_cleaner/topology_repair/ax_BreakBendingEdgeAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakBendingEdgeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_BreakBendingEdgeInBody");
}

int ax_BreakBendingEdgeAll()
{
    return st_ForEachLoadedBody(ax_BreakBendingEdgeInBody);
}

int ax_BreakBendingSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_BreakBendingSurfaceInBody");
}

int ax_BreakBendingSurfaceAll()
{
    return st_ForEachLoadedBody(ax_BreakBendingSurfaceInBody);
}
