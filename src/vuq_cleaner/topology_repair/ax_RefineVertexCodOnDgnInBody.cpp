#include "vuq_cleaner/topology_repair/ax_RefineVertexCodOnDgnInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RefineVertexCodOnDgnInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RefineVertexCodOnDgnInBody");
}

int ax_RefineVertexCodOnDgnAll()
{
    return st_ForEachLoadedBody(ax_RefineVertexCodOnDgnInBody);
}
