/*
 * Both forms return the AX_NOT_AVAILABLE code without checking whether an edge has a gap.
 */
#include "vuq_cleaner/healing_driver/ax_HealEdgeRoughlyAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealEdgeRoughlyInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_HealEdgeRoughlyInBody");
}

int ax_HealEdgeRoughlyAll()
{
    return AX_NOT_AVAILABLE("ax_HealEdgeRoughlyAll");
}
