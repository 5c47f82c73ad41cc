#include "vuq_cleaner/healing_driver/ax_cvasbz.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ApproximateSurfInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ApproximateSurfInBody");
}

int ax_cvasbz(const double*, int)
{
    return AX_NOT_AVAILABLE("ax_cvasbz");
}
