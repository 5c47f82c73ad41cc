#include "vuq_simplify/cuboid_approximation/later_steps/st_DivideFilletFaceWithComplexSideEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideFilletFaceWithComplexSideEdge(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, int, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_DivideFilletFaceWithComplexSideEdge");
}
