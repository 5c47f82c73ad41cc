#include "vuq_cleaner/healing_driver/ax_BreakC0DiscontinuousCurveAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakC0DiscontinuousCurveInBody(const double[3], AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_BreakC0DiscontinuousCurveInBody");
}

int ax_BreakC0DiscontinuousCurveAll(const double[3])
{
    return AX_NOT_AVAILABLE("ax_BreakC0DiscontinuousCurveAll");
}
