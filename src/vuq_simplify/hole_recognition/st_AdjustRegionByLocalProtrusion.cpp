#include "vuq_simplify/hole_recognition/st_AdjustRegionByLocalProtrusion.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Not built yet: refuses and leaves the region as it is.
int st_AdjustRegionByLocalProtrusion(int, AX_ELEMENT* const*, st_ElementIdSet*)
{
    return AX_NOT_AVAILABLE("st_AdjustRegionByLocalProtrusion");
}
