#include "vuq_simplify/cuboid_approximation/later_steps/st_DivideSFaceWithSingleFaceByLocationAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideSFaceWithSingleFaceByLocationAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return AX_NOT_AVAILABLE("st_DivideSFaceWithSingleFaceByLocationAllInBody");
}
