/*
 * Both calls return the AX_NOT_AVAILABLE code at once, without looking at a body or surface.
 */
#include "vuq_cleaner/healing_driver/ax_CheckRevSurfaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CheckRevSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CheckRevSurfaceInBody");
}

int ax_CheckRevSurfaceAll()
{
    return AX_NOT_AVAILABLE("ax_CheckRevSurfaceAll");
}
