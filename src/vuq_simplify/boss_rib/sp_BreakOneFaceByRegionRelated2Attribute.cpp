#include "vuq_simplify/boss_rib/sp_BreakOneFaceByRegionRelated2Attribute.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_BreakOneFaceByRegionRelated2Attribute(double, const std::vector<AX_ELEMENT*>&, AX_ELEMENT*,
                                             const st_ElementIdSet&, int*, AX_ELEMENT***, const st_ElementIdSet*)
{
    return AX_NOT_AVAILABLE("sp_BreakOneFaceByRegionRelated2Attribute");
}
