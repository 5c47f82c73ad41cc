#include "vuq_cleaner/healing_driver/ax_cvacbz.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ApproximateCrvInBody(const double*, AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_ApproximateCrvInBody");
}

int ax_cvacbz(const double*, int)
{
    return AX_NOT_AVAILABLE("ax_cvacbz");
}
