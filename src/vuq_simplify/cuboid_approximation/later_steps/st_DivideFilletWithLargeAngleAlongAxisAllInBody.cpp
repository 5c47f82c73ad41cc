#include "vuq_simplify/cuboid_approximation/later_steps/st_DivideFilletWithLargeAngleAlongAxisAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideFilletWithLargeAngleAlongAxisAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    (void)pzBody, (void)pzOpt;
    return AX_NOT_AVAILABLE("st_DivideFilletWithLargeAngleAlongAxisAllInBody");
}
