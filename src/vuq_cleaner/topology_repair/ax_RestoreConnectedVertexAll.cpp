#include "vuq_cleaner/topology_repair/ax_RestoreConnectedVertexAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RestoreConnectedVertexInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RestoreConnectedVertexInBody");
}

int ax_RestoreConnectedVertexAll()
{
    return st_ForEachLoadedBody(ax_RestoreConnectedVertexInBody);
}
