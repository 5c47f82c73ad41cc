#include "vuq_simplify/hole_recognition/sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(AX_ELEMENT*, int, AX_ELEMENT**, int*)
{
    return AX_NOT_AVAILABLE("sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck");
}
