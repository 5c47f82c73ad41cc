#include "vuq_cleaner/topology_repair/ax_DividePrimitiveSurfaceAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DividePrimitiveSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DividePrimitiveSurfaceInBody");
}

int ax_DividePrimitiveSurfaceAll()
{
    return st_ForEachLoadedBody(ax_DividePrimitiveSurfaceInBody);
}
