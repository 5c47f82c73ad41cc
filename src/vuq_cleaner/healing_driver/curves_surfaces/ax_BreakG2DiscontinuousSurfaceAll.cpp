#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakG2DiscontinuousSurfaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakG2DiscontinuousSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_BreakG2DiscontinuousSurfaceInBody");
}

int ax_BreakG2DiscontinuousSurfaceAll()
{
    return AX_NOT_AVAILABLE("ax_BreakG2DiscontinuousSurfaceAll");
}
