#include "vuq_simplify/cuboid_approximation/later_steps/st_AdjustPlaneWithAmbiguousNormalAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AdjustPlaneWithAmbiguousNormalAllInBody(AX_ELEMENT*, int, AX_ELEMENT* const*, const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return AX_NOT_AVAILABLE("st_AdjustPlaneWithAmbiguousNormalAllInBody");
}
