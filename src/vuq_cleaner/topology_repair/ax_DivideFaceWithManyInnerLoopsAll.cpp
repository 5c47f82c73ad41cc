#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyInnerLoopsAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideFaceWithManyInnerLoopsInBody(AX_ELEMENT*, int, int)
{
    return AX_NOT_AVAILABLE("ax_DivideFaceWithManyInnerLoopsInBody");
}

int ax_DivideFaceWithManyInnerLoopsAll(int nMaxInnerLoop, int bTrim)
{
    return st_ForEachLoadedBodyWith<ax_DivideFaceWithManyInnerLoopsInBody>(nMaxInnerLoop, bTrim);
}
