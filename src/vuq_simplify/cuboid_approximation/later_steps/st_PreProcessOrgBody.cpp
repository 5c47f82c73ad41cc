#include "vuq_simplify/cuboid_approximation/later_steps/st_PreProcessOrgBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_PreProcessOrgBody(_AX_BODY*)
{
    return AX_NOT_AVAILABLE("st_PreProcessOrgBody");
}
