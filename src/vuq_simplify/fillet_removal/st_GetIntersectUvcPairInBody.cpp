/*
 * Returns the refusal at once; neither body nor pair list is read or changed.
 */
#include "vuq_simplify/fillet_removal/st_GetIntersectUvcPairInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetIntersectUvcPairInBody(_AX_BODY* /*pzBody*/, std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>* /*pvPair*/)
{
    return AX_NOT_AVAILABLE("st_GetIntersectUvcPairInBody");
}
