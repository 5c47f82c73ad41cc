#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateConsequtiveStepWallAttrAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateConsequtiveStepWallAttrAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, const std::set<int32_t>*)
{
    return AX_NOT_AVAILABLE("st_CreateConsequtiveStepWallAttrAllInBody");
}
