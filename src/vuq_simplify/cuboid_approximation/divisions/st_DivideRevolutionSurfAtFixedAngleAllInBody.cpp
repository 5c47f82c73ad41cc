#include "vuq_simplify/cuboid_approximation/divisions/st_DivideRevolutionSurfAtFixedAngleAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideRevolutionSurfAtFixedAngleAllInBody(AX_ELEMENT*, const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return AX_NOT_AVAILABLE("st_DivideRevolutionSurfAtFixedAngleAllInBody");
}
