#include "vuq_simplify/cuboid_approximation/later_steps/st_IsSFace2BeAligned2Neighbor.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsSFace2BeAligned2Neighbor(AX_ELEMENT*, AX_ELEMENT*, double*)
{
    AX_NOT_AVAILABLE("st_IsSFace2BeAligned2Neighbor");
    return false;
}
