#include "vuq_cleaner/healing_driver/ax_rcrvol.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RecreateVolumeInBody2(AX_ELEMENT*, int, int, int)
{
    return AX_NOT_AVAILABLE("ax_RecreateVolumeInBody2");
}

int ax_rcrvol(int, int)
{
    return AX_NOT_AVAILABLE("ax_rcrvol");
}
