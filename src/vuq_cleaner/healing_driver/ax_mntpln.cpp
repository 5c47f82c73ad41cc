#include "vuq_cleaner/healing_driver/ax_mntpln.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemovePlaneBoundaryInfoInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemovePlaneBoundaryInfoInBody");
}

int ax_mntpln()
{
    return AX_NOT_AVAILABLE("ax_mntpln");
}
