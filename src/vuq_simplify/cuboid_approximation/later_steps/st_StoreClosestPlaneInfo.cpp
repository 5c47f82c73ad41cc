#include "vuq_simplify/cuboid_approximation/later_steps/st_StoreClosestPlaneInfo.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_StoreClosestPlaneInfo(double, bool, std::vector<vuq::ST_PLANE_VALIDATION_DATA*>&, bool, bool, bool, bool)
{
    return AX_NOT_AVAILABLE("st_StoreClosestPlaneInfo");
}
