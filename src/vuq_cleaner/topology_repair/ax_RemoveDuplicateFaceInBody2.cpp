#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateFaceInBody2.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveDuplicateFaceInBody2(AX_ELEMENT*, int, int, int*)
{
    return AX_NOT_AVAILABLE("ax_RemoveDuplicateFaceInBody2");
}

int ax_RemoveDuplicateFaceInBody(AX_ELEMENT* pzBody)
{
    return ax_RemoveDuplicateFaceInBody2(pzBody, 0, 0, nullptr);
}

int ax_RemoveDuplicateFaceAll()
{
    return st_ForEachLoadedBody(ax_RemoveDuplicateFaceInBody);
}
