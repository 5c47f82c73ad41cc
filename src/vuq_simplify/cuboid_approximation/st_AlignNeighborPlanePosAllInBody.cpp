/*
 * Returns the code from AX_NOT_AVAILABLE and leaves the body untouched.
 */
#include "vuq_simplify/cuboid_approximation/st_AlignNeighborPlanePosAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AlignNeighborPlanePosAllInBody(_AX_BODY*)
{
    return AX_NOT_AVAILABLE("st_AlignNeighborPlanePosAllInBody");
}
