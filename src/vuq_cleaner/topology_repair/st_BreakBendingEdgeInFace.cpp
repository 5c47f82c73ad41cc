#include "vuq_cleaner/topology_repair/st_BreakBendingEdgeInFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_BreakBendingEdgeInFace(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_BreakBendingEdgeInFace");
}
