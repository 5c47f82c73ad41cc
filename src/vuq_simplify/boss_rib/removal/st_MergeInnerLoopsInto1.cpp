#include "vuq_simplify/boss_rib/removal/st_MergeInnerLoopsInto1.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MergeInnerLoopsInto1(st_ExcludeOneRelatedRegionFromPlanarFace&, AX_ELEMENT*, const st_UvcRegion&,
    const st_UvcRegion&, AX_ELEMENT*, AX_ELEMENT*, const std::vector<AX_ELEMENT*>&)
{
    return AX_NOT_AVAILABLE("st_MergeInnerLoopsInto1");
}
