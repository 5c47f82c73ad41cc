#include "vuq_cleaner/topology_repair/ax_DivideHeavyFaceInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideHeavyFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideHeavyFaceInBody");
}

int ax_DivideHeavyFaceAll()
{
    return st_ForEachLoadedBody(ax_DivideHeavyFaceInBody);
}
