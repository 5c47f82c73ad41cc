#include "vuq_simplify/cuboid_approximation/later_steps/st_IsIntersectingAroundPlanesRough.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsIntersectingAroundPlanesRough(vuq::ST_PLANE_VALIDATION_DATA*, vuq::ST_PLANE_VALIDATION_DATA*, int,
                                        std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>*, bool*)
{
    AX_NOT_AVAILABLE("st_IsIntersectingAroundPlanesRough");
    return false;
}
