#include "vuq_cleaner/healing_driver/ax_cvnbln.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ConvertNurbsToLineInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_ConvertNurbsToLineInBody");
}

int ax_cvnbln(int)
{
    return AX_NOT_AVAILABLE("ax_cvnbln");
}
