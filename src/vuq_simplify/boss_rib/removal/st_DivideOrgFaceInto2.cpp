#include "vuq_simplify/boss_rib/removal/st_DivideOrgFaceInto2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideOrgFaceInto2(st_ExcludeOneRelatedRegionFromPlanarFace&, AX_ELEMENT*, AX_ELEMENT*, const st_UvcRegion&,
    const st_UvcRegion&, AX_ELEMENT*, AX_ELEMENT*, std::vector<AX_ELEMENT*>&)
{
    return AX_NOT_AVAILABLE("st_DivideOrgFaceInto2");
}
