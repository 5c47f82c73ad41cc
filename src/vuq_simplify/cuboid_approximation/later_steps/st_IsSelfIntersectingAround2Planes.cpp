#include "vuq_simplify/cuboid_approximation/later_steps/st_IsSelfIntersectingAround2Planes.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsSelfIntersectingAround2Planes(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, vuq::ST_PLANE_VALIDATION_DATA*,
                                        vuq::ST_PLANE_VALIDATION_DATA*, bool)
{
    AX_NOT_AVAILABLE("st_IsSelfIntersectingAround2Planes");
    return false;
}
