#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateFinalSBrep4Body.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateFinalSBrep4Body(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return AX_NOT_AVAILABLE("st_CreateFinalSBrep4Body");
}
