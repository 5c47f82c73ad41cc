#include "vuq_simplify/cuboid_approximation/later_steps/st_DivideSFaceByLocationInRareCases.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideSFaceByLocationSpecialCaseAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return AX_NOT_AVAILABLE("st_DivideSFaceByLocationSpecialCaseAllInBody");
}
