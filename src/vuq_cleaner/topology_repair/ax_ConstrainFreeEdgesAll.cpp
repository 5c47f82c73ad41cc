#include "vuq_cleaner/topology_repair/ax_ConstrainFreeEdgesAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ConstrainFreeEdgesInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_ConstrainFreeEdgesInBody");
}

int ax_ConstrainFreeEdgesAll(int iMode)
{
    return st_ForEachLoadedBodyWith<ax_ConstrainFreeEdgesInBody>(iMode);
}
