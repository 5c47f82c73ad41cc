#include "vuq_cleaner/topology_repair/ax_RemoveVertexLoopInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveVertexLoopInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveVertexLoopInBody");
}

int ax_RemoveVertexLoopAll()
{
    return st_ForEachLoadedBody(ax_RemoveVertexLoopInBody);
}
