#include "vuq_cleaner/healing_driver/ax_ApproximateCreasedSurfaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ApproximateCreasedSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ApproximateCreasedSurfaceInBody");
}

int ax_ApproximateCreasedSurfaceAll()
{
    return AX_NOT_AVAILABLE("ax_ApproximateCreasedSurfaceAll");
}
