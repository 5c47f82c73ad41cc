#include "vuq_simplify/cuboid_approximation/later_steps/st_ModifySFacePlaneNormal.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ModifySFacePlaneNormal(const SP_APPROXIMATE_CUBOID_OPTION*, AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("st_ModifySFacePlaneNormal");
}
