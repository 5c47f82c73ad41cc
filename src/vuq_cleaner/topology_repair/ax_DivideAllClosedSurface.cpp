#include "vuq_cleaner/topology_repair/ax_DivideAllClosedSurface.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideAllClosedSurfaceInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_DivideAllClosedSurfaceInBody");
}

int ax_DivideAllClosedSurface(int iType)
{
    return st_ForEachLoadedBodyWith<ax_DivideAllClosedSurfaceInBody>(iType);
}
