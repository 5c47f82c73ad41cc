#include "vuq_simplify/cuboid_approximation/later_steps/st_KeepOiginalSmallGapBetweenPlanesAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_KeepOiginalSmallGapBetweenPlanesAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, const ST_FILLET_RELATION_MAP*, bool)
{
    return AX_NOT_AVAILABLE("st_KeepOiginalSmallGapBetweenPlanesAllInBody");
}
