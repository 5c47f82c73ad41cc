#include "vuq_cleaner/topology_repair/ax_MergeVertexRelatedToIsoEdgeInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_MergeVertexRelatedToIsoEdgeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_MergeVertexRelatedToIsoEdgeInBody");
}

int ax_MergeVertexRelatedFreeEdgeAll()
{
    return st_ForEachLoadedBody(ax_MergeVertexRelatedToIsoEdgeInBody);
}
