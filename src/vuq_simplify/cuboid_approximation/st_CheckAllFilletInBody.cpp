/*
 * Returns the refusal code whatever the three numeric arguments are.
 */
#include "vuq_simplify/cuboid_approximation/st_CheckAllFilletInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CheckAllFilletInBody(_AX_BODY*, double, double, double)
{
    return AX_NOT_AVAILABLE("st_CheckAllFilletInBody");
}
