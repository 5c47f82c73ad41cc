#include "vuq_cleaner/topology_repair/ax_RemoveFullBndFaceAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveFullBndFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveFullBndFaceInBody");
}

int ax_RemoveFullBndFaceAll()
{
    return st_ForEachLoadedBody(ax_RemoveFullBndFaceInBody);
}
