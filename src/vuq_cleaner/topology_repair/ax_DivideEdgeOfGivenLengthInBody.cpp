#include "vuq_cleaner/topology_repair/ax_DivideEdgeOfGivenLengthInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideSpecificLengthEdgeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideSpecificLengthEdgeInBody");
}

int ax_DivideSpecificLengthEdgeAll()
{
    return st_ForEachLoadedBody(ax_DivideSpecificLengthEdgeInBody);
}
