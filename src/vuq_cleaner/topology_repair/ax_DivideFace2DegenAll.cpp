#include "vuq_cleaner/topology_repair/ax_DivideFace2DegenAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideFace2DegenInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideFace2DegenInBody");
}

int ax_DivideFace2DegenAll()
{
    return st_ForEachLoadedBody(ax_DivideFace2DegenInBody);
}
