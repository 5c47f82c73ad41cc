#include "vuq_simplify/cuboid_approximation/later_steps/st_IsSFace4SmallFeature.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsSFace4SmallFeature(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_IsSFace4SmallFeature");
    return false;
}
