#include "vuq_cleaner/topology_repair/ax_DivideHeavySurfaceInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideHeavySurfaceInBody(AX_ELEMENT*, int, int)
{
    return AX_NOT_AVAILABLE("ax_DivideHeavySurfaceInBody");
}

int ax_DivideHeavySurfaceAll(int iType, int bBezier)
{
    return st_ForEachLoadedBodyWith<ax_DivideHeavySurfaceInBody>(iType, bBezier);
}
