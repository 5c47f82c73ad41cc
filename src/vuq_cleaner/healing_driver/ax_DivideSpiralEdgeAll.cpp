/*
 * Both forms return the AX_NOT_AVAILABLE code straight away, whether or not spiral edges exist.
 */
#include "vuq_cleaner/healing_driver/ax_DivideSpiralEdgeAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideSpiralEdgeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideSpiralEdgeInBody");
}

int ax_DivideSpiralEdgeAll()
{
    return AX_NOT_AVAILABLE("ax_DivideSpiralEdgeAll");
}
