#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldEdgesAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanNonmanifoldEdgesInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CleanNonmanifoldEdgesInBody");
}

int ax_CleanNonmanifoldEdgesAll()
{
    return st_ForEachLoadedBody(ax_CleanNonmanifoldEdgesInBody);
}
