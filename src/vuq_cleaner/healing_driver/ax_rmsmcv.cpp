#include "vuq_cleaner/healing_driver/ax_rmsmcv.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveSeamInBody(AX_ELEMENT*, int, int)
{
    return AX_NOT_AVAILABLE("ax_RemoveSeamInBody");
}

int ax_rmsmcv(int)
{
    return AX_NOT_AVAILABLE("ax_rmsmcv");
}
