#include "vuq_cleaner/topology_repair/ax_DivideWidePatchAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideWidePatchInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideWidePatchInBody");
}

int ax_DivideWidePatchAll()
{
    return st_ForEachLoadedBody(ax_DivideWidePatchInBody);
}
