#include "vuq_simplify/cuboid_approximation/fillets/st_MarkAllFilletRelatedFacesInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MarkAllFilletRelatedFacesInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, ST_FILLET_RELATION_MAP*)
{
    return AX_NOT_AVAILABLE("st_MarkAllFilletRelatedFacesInBody");
}
