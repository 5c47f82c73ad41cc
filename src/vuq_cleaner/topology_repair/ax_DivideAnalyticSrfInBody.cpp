#include "vuq_cleaner/topology_repair/ax_DivideAnalyticSrfInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideAnalyticSrfInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_DivideAnalyticSrfInBody");
}

int ax_DivideAnalyticSrfAll(int iSwitch)
{
    return st_ForEachLoadedBodyWith<ax_DivideAnalyticSrfInBody>(iSwitch);
}
