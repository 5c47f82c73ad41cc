#include "vuq_simplify/cuboid_approximation/later_steps/st_SearchSFace2BeAligned.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_SearchSFace2BeAligned(AX_ELEMENT*, std::vector<AX_ELEMENT*>&, const ST_ELEMENT_ID_SET&, ST_ELEMENT_ID_SET&)
{
    return AX_NOT_AVAILABLE("st_SearchSFace2BeAligned");
}
