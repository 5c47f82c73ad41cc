#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsRealOverlappingRangeBetweenPlanes.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsRealOverlappingRangeBetweenPlanes(const double*, const double*, double)
{
    AX_NOT_AVAILABLE("st_IsRealOverlappingRangeBetweenPlanes");
    return false;
}
