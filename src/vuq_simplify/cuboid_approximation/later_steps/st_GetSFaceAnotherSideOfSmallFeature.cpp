#include "vuq_simplify/cuboid_approximation/later_steps/st_GetSFaceAnotherSideOfSmallFeature.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetSFaceAnotherSideOfSmallFeature(AX_ELEMENT*, const ST_ELEMENT_ID_SET&, int, AX_ELEMENT*, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_GetSFaceAnotherSideOfSmallFeature");
}
