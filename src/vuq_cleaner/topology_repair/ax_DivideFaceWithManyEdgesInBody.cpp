#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyEdgesInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideFaceWithManyEdgesInBody(AX_ELEMENT*, int, int, int)
{
    return AX_NOT_AVAILABLE("ax_DivideFaceWithManyEdgesInBody");
}

int ax_DivideFaceWithManyEdgesAll(int nMaxLoopEdge, int nMaxFaceEdge, int bTrim)
{
    return st_ForEachLoadedBodyWith<ax_DivideFaceWithManyEdgesInBody>(nMaxLoopEdge, nMaxFaceEdge, bTrim);
}
