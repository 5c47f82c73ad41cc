#include "vuq_cleaner/healing_driver/ax_fxswdrAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_fxswdrInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_fxswdrInBody");
}

int ax_fxswdrAll(int)
{
    return AX_NOT_AVAILABLE("ax_fxswdrAll");
}
