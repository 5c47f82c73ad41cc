#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCuspInUvcAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakCuspInUvcInBody(AX_ELEMENT*, int, int, int)
{
    return AX_NOT_AVAILABLE("ax_BreakCuspInUvcInBody");
}

int ax_BreakCuspInUvcAll(int, int, int)
{
    return AX_NOT_AVAILABLE("ax_BreakCuspInUvcAll");
}
