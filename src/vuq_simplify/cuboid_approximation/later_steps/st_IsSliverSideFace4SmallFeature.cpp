#include "vuq_simplify/cuboid_approximation/later_steps/st_IsSliverSideFace4SmallFeature.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsSliverSideFace4SmallFeature(double, AX_ELEMENT*, AX_ELEMENT*, int)
{
    AX_NOT_AVAILABLE("st_IsSliverSideFace4SmallFeature");
    return false;
}
