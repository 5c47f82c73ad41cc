#include "vuq_simplify/cuboid_approximation/later_steps/st_AdjustAmbiguousPointsNormalOnSFaceWithPriorDirection.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AdjustAmbiguousPointsNormalOnSFaceWithPriorDirection(AX_ELEMENT*, vuq::ST_PLANE_CALC_DATA*)
{
    return AX_NOT_AVAILABLE("st_AdjustAmbiguousPointsNormalOnSFaceWithPriorDirection");
}
