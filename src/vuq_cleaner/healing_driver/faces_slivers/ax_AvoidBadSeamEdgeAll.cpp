#include "vuq_cleaner/healing_driver/faces_slivers/ax_AvoidBadSeamEdgeAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AvoidBadSeamEdgeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_AvoidBadSeamEdgeInBody");
}

int ax_AvoidBadSeamEdgeAll()
{
    return AX_NOT_AVAILABLE("ax_AvoidBadSeamEdgeAll");
}
