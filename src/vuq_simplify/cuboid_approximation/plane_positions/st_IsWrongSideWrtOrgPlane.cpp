#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsWrongSideWrtOrgPlane.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsWrongSideWrtOrgPlane(const SP_APPROXIMATE_CUBOID_OPTION*, vuq::ST_PLANE_VALIDATION_DATA*,
                               vuq::ST_PLANE_VALIDATION_DATA*, void*)
{
    AX_NOT_AVAILABLE("st_IsWrongSideWrtOrgPlane");
    return false;
}
