/*
 * Neither form measures the distance of an edge to a boundary; both return the AX_NOT_AVAILABLE
 * code at once.
 */
#include "vuq_cleaner/healing_driver/ax_ExtendSurfWithEdgesNearBndAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ExtendSurfWithEdgesNearBndInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ExtendSurfWithEdgesNearBndInBody");
}

int ax_ExtendSurfWithEdgesNearBndAll()
{
    return AX_NOT_AVAILABLE("ax_ExtendSurfWithEdgesNearBndAll");
}
