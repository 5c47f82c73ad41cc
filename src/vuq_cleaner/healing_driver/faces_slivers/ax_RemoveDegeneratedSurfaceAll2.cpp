#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedSurfaceAll2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveDegeneratedSurfaceInBody2(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_RemoveDegeneratedSurfaceInBody2");
}

int ax_RemoveDegeneratedSurfaceAll2(int)
{
    return AX_NOT_AVAILABLE("ax_RemoveDegeneratedSurfaceAll2");
}
