#include "vuq_cleaner/topology_repair/ax_RemoveFaceAcutePortionAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveFaceAcutePortionInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_RemoveFaceAcutePortionInBody");
}

int ax_RemoveFaceAcutePortionAll(int iMode)
{
    return st_ForEachLoadedBodyWith<ax_RemoveFaceAcutePortionInBody>(iMode);
}
