/*
 * Refuses division of a body's heavy surfaces, leaving its arguments unused.
 */
#include "vuq_cleaner/topology_repair/ax_DivideHeavySurfaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideHeavySurfaceInBody(AX_ELEMENT*, int, int)
{
    return AX_NOT_AVAILABLE("ax_DivideHeavySurfaceInBody");
}
