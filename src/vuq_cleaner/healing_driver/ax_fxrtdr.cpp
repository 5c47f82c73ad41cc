#include "vuq_cleaner/healing_driver/ax_fxrtdr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_fxrtdrInBody(const double*, AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_fxrtdrInBody");
}

int ax_fxrtdr(const double*, int)
{
    return AX_NOT_AVAILABLE("ax_fxrtdr");
}
