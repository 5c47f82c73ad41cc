#include "vuq_cleaner/healing_driver/ax_BreakC1DiscontinuousCurveAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakC1DiscontinuousCurveInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_BreakC1DiscontinuousCurveInBody");
}

int ax_BreakC1DiscontinuousCurveAll()
{
    return AX_NOT_AVAILABLE("ax_BreakC1DiscontinuousCurveAll");
}
