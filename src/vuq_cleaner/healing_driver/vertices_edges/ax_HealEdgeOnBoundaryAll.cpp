#include "vuq_cleaner/healing_driver/vertices_edges/ax_HealEdgeOnBoundaryAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealEdgeOnBoundaryInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_HealEdgeOnBoundaryInBody");
}

int ax_HealEdgeOnBoundaryAll()
{
    return AX_NOT_AVAILABLE("ax_HealEdgeOnBoundaryAll");
}
