#include "vuq_cleaner/topology_repair/ax_DivideRevSurfAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideRevSurfInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_DivideRevSurfInBody");
}

int ax_DivideRevSurfAll(int iType)
{
    return st_ForEachLoadedBodyWith<ax_DivideRevSurfInBody>(iType);
}
