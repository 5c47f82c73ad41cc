/*
 * Both forms return the AX_NOT_AVAILABLE code without reading flag or mode, and no face is tested
 * for being closed.
 */
#include "vuq_cleaner/healing_driver/ax_DivideClosedFaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideClosedFaceInBody(AX_ELEMENT*, int, int)
{
    return AX_NOT_AVAILABLE("ax_DivideClosedFaceInBody");
}

int ax_DivideClosedFaceAll(int, int)
{
    return AX_NOT_AVAILABLE("ax_DivideClosedFaceAll");
}
