#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateSurfaceInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveDuplicateSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveDuplicateSurfaceInBody");
}

int ax_RemoveDuplicateSurfaceAll()
{
    return st_ForEachLoadedBody(ax_RemoveDuplicateSurfaceInBody);
}
