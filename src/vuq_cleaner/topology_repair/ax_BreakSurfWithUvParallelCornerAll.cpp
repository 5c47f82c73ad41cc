#include "vuq_cleaner/topology_repair/ax_BreakSurfWithUvParallelCornerAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakSurfWithUvParallelCornerInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_BreakSurfWithUvParallelCornerInBody");
}

int ax_BreakSurfWithUvParallelCornerAll()
{
    return st_ForEachLoadedBody(ax_BreakSurfWithUvParallelCornerInBody);
}
