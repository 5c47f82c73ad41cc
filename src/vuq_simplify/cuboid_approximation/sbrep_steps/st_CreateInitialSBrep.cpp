#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateInitialSBrep.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateInitialSBrep(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return AX_NOT_AVAILABLE("st_CreateInitialSBrep");
}
