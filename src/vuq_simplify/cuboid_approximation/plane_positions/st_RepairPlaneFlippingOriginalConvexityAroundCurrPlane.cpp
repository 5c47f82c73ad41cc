#include "vuq_simplify/cuboid_approximation/plane_positions/st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(vuq::ST_PLANE_VALIDATION_DATA*, ST_ELEMENT_ID_SET&,
                                                           const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return AX_NOT_AVAILABLE("st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane");
}
