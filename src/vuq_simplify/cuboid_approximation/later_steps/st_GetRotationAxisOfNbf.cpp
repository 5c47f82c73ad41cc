#include "vuq_simplify/cuboid_approximation/later_steps/st_GetRotationAxisOfNbf.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetRotationAxisOfNbf(NF_SURFACE*, double*, double*)
{
    return AX_NOT_AVAILABLE("st_GetRotationAxisOfNbf");
}
