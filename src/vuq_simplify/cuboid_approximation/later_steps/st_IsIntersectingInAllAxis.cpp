#include "vuq_simplify/cuboid_approximation/later_steps/st_IsIntersectingInAllAxis.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsIntersectingInAllAxis(const double*, const vuq::ST_PLANE_VALIDATION_DATA*, const vuq::ST_PLANE_VALIDATION_DATA*)
{
    AX_NOT_AVAILABLE("st_IsIntersectingInAllAxis");
    return false;
}
