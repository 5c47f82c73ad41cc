/*
 * Returns the refusal code and adds nothing to the caller's element vector.
 */
#include "vuq_simplify/cuboid_approximation/st_BuildWallFacesAtFreeEdgeAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_BuildWallFacesAtFreeEdgeAllInBody(_AX_BODY*, double, std::vector<AX_ELEMENT*>*)
{
    return AX_NOT_AVAILABLE("st_BuildWallFacesAtFreeEdgeAllInBody");
}
