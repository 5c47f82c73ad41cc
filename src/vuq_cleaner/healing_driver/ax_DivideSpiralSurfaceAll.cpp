/*
 * The flags select nothing here: both forms return the AX_NOT_AVAILABLE code without visiting a
 * face.
 */
#include "vuq_cleaner/healing_driver/ax_DivideSpiralSurfaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideSpiralSurfaceInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_DivideSpiralSurfaceInBody");
}

int ax_DivideSpiralSurfaceAll(int)
{
    return AX_NOT_AVAILABLE("ax_DivideSpiralSurfaceAll");
}
