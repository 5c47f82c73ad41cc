#include "vuq_cleaner/healing_driver/ax_dvclcv.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideClosedCurveInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideClosedCurveInBody");
}

int ax_dvclcv()
{
    return AX_NOT_AVAILABLE("ax_dvclcv");
}
