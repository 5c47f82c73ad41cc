/*
 * The mode and the body go unread, and both forms return the AX_NOT_AVAILABLE code without
 * converting a curve.
 */
#include "vuq_cleaner/healing_driver/ax_ConvertNurbsToCircleAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ConvertNurbsToCircleInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_ConvertNurbsToCircleInBody");
}

int ax_ConvertNurbsToCircleAll(int)
{
    return AX_NOT_AVAILABLE("ax_ConvertNurbsToCircleAll");
}
