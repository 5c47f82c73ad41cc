/*
 * Neither entry point reads its arguments, so a null body gets the same refusal as a real one.
 */
#include "vuq_cleaner/healing_driver/ax_CheckAnalyticCurveAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CheckAnalyticCurveInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_CheckAnalyticCurveInBody");
}

int ax_CheckAnalyticCurveAll(int)
{
    return AX_NOT_AVAILABLE("ax_CheckAnalyticCurveAll");
}
