/*
 * Both forms return the AX_NOT_AVAILABLE code without walking any loop, bridge or no bridge.
 */
#include "vuq_cleaner/healing_driver/ax_RemoveBridgeAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveBridgeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveBridgeInBody");
}

int ax_RemoveBridgeAll()
{
    return AX_NOT_AVAILABLE("ax_RemoveBridgeAll");
}
