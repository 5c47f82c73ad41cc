/*
 * Hands back the refusal code at once, without reading the bodies, options or fillet relations.
 */
#include "vuq_simplify/cuboid_approximation/st_AvoidNarrowRegionByDividingFacesAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AvoidNarrowRegionByDividingFacesAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, const ST_FILLET_RELATION_MAP*, double, bool)
{
    return AX_NOT_AVAILABLE("st_AvoidNarrowRegionByDividingFacesAllInBody");
}
