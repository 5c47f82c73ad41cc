#include "vuq_cleaner/healing_driver/ax_BreakG2DiscontinuousCurveAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakG2DiscontinuousCurveInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_BreakG2DiscontinuousCurveInBody");
}

int ax_BreakG2DiscontinuousCurveAll()
{
    return AX_NOT_AVAILABLE("ax_BreakG2DiscontinuousCurveAll");
}
