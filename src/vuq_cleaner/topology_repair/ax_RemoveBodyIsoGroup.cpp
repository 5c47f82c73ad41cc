#include "vuq_cleaner/topology_repair/ax_RemoveBodyIsoGroup.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveBodyIsoGroup(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveBodyIsoGroup");
}

int ax_RemoveBodyIsoGroupAll()
{
    return st_ForEachLoadedBody(ax_RemoveBodyIsoGroup);
}
