#include "vuq_cleaner/healing_driver/ax_ApproximateSurfaceIntoBezierAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ApproximateSurfaceIntoBezierInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ApproximateSurfaceIntoBezierInBody");
}

int ax_ApproximateSurfaceIntoBezierAll()
{
    return AX_NOT_AVAILABLE("ax_ApproximateSurfaceIntoBezierAll");
}
