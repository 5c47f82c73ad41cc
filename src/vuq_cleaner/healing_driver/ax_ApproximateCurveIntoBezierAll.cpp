#include "vuq_cleaner/healing_driver/ax_ApproximateCurveIntoBezierAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ApproximateCurveIntoBezierInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ApproximateCurveIntoBezierInBody");
}

int ax_ApproximateCurveIntoBezierAll()
{
    return AX_NOT_AVAILABLE("ax_ApproximateCurveIntoBezierAll");
}
