#include "vuq_cleaner/healing_driver/ax_BreakC2DiscontinuousCurveAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakC2DiscontinuousCurveInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_BreakC2DiscontinuousCurveInBody");
}

int ax_BreakC2DiscontinuousCurveAll()
{
    return AX_NOT_AVAILABLE("ax_BreakC2DiscontinuousCurveAll");
}
