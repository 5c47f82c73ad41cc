/*
 * Neither function looks at its arguments; both return what AX_NOT_AVAILABLE gives for their own
 * name.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCuspInUvc4Edge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakCuspInUvc4Edge(AX_ELEMENT*, int, int)
{
    return AX_NOT_AVAILABLE("ax_BreakCuspInUvc4Edge");
}

int ax_HealCuspUvcOnBoundary4Edge(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_HealCuspUvcOnBoundary4Edge");
}
