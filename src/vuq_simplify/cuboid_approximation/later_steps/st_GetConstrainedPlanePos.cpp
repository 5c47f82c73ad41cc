#include "vuq_simplify/cuboid_approximation/later_steps/st_GetConstrainedPlanePos.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetConstrainedPlanePos(const vuq::ST_PLANE_ITEMS&, const std::vector<double>&, uint64_t,
                              const vuq::ST_FACE_ITEM_MAP&, bool, bool*, double*)
{
    return AX_NOT_AVAILABLE("st_GetConstrainedPlanePos");
}
